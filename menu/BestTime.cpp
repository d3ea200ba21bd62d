#include "menu/BestTime.h"

#include <cstdlib>

namespace rb {

// Only the leading number counts: "42.5" exists, "999.0" and "abc" do not.
bool BestTime::exists(const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  return end != text.c_str() && value != 999.0;
}

}  // namespace rb
