#pragma once
// Digit text to integer, the way the stored integers are read everywhere.
#include <cstdint>
#include <string_view>

namespace rb {

class intParse {
 public:
  // v := v * 10 + (c - '0') for every character, in 32-bit wrap-around arithmetic. No sign and
  // no check: "" gives 0, "007" gives 7, "-5" gives -25. Stored integers are plain digits.
  static int ParseFast(std::string_view value) {
    std::uint32_t v = 0;
    for (const char c : value)
      v = v * 10u + static_cast<std::uint32_t>(static_cast<int>(static_cast<unsigned char>(c)) - 48);
    return static_cast<int>(v);
  }
};

}  // namespace rb
