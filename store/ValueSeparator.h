#pragma once
// Digit grouping for display: "1234567" -> "1,234,567".
#include <string>
#include <string_view>

namespace rb {

class ValueSeparator {
 public:
  // By length: under 4 characters unchanged; 4-12 characters get a "," before every group of
  // three from the right; longer texts unchanged. Every character counts, a "-" too.
  static std::string getSeparatedValue(std::string_view x) {
    if (x.size() < 4 || x.size() > 12) return std::string(x);
    std::string out;
    const std::size_t head = x.size() % 3 == 0 ? 3 : x.size() % 3;
    out.append(x.substr(0, head));
    for (std::size_t i = head; i < x.size(); i += 3) {
      out += ',';
      out.append(x.substr(i, 3));
    }
    return out;
  }
};

}  // namespace rb
