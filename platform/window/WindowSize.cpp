/*
 * Turns text like "1280x720" into a size by splitting at the first x or X.
 */
#include "platform/window/WindowSize.h"

#include <charconv>

namespace rb {

std::optional<WindowSize> parseWindowSize(std::string_view text) {
  const auto x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  auto number = [](std::string_view part, int& out) {
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
    // from_chars stops at the first character it can't use, so the end check rejects "720p" and
    // "64x64x64".
    return ec == std::errc() && end == part.data() + part.size() && out >= 64 && out <= 16384;
  };
  WindowSize size{};
  if (!number(text.substr(0, x), size.width) || !number(text.substr(x + 1), size.height)) return std::nullopt;
  return size;
}

}  // namespace rb
