#pragma once
// Number text of the race records: decimal text with "." in every locale.
#include <string>
#include <string_view>

namespace rb {

std::string formatNumber(double value);     // at most 7 significant digits ("85.24")
double parseNumber(std::string_view text);  // a decimal number; 0 for text that is not one

}  // namespace rb
