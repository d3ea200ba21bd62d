#pragma once
// "WxH" window sizes as --size takes them.
#include <optional>
#include <string_view>

namespace rb {

struct WindowSize {
  int width;
  int height;
};

// Nothing for text that is not two whole numbers from 64 to 16384 joined by 'x'.
std::optional<WindowSize> parseWindowSize(std::string_view text);

}  // namespace rb
