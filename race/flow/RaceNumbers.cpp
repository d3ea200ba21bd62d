/*
 * Turns record values into text of at most seven significant digits and back: 1234.5678 becomes
 * "1234.568", which parses as 1234.568.
 */
#include "race/flow/RaceNumbers.h"

#include <charconv>
#include <cstdio>

namespace rb {

std::string formatNumber(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", value);
  return buffer;
}

double parseNumber(std::string_view text) {
  double value = 0.0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() ? value : 0.0;
}

}  // namespace rb
