/*
 * Reads the six digits as one hexadecimal number, then splits it into channels.
 */
#include "content/course/HexColour.h"

#include <charconv>

namespace rb {

std::optional<glm::vec3> parseHexColour(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  unsigned rgb = 0;
  const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
  // Parsing stops at the first bad digit, so "#12345g" is caught by end falling short.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return glm::vec3((rgb >> 16) & 255u, (rgb >> 8) & 255u, rgb & 255u) / 255.0f;
}

}  // namespace rb
