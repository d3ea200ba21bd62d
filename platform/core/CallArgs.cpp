/*
 * Converts text arguments on request, each getter fetching its value through text(), so a missing
 * argument fails the same way for every type.
 */
#include "platform/core/CallArgs.h"

#include <charconv>

namespace rb {

const std::string& CallArgs::text(std::size_t i) const {
  // Indexes start at 0 but messages count from 1: text(0) on an empty list reports argument 1.
  if (i >= values_.size()) throw CallError("missing argument " + std::to_string(i + 1));
  return values_[i];
}

int CallArgs::integer(std::size_t i) const {
  const std::string& t = text(i);
  int value = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // Refuses trailing characters as well as overflow, so 3.5 and 99999999999 both fail.
  if (ec != std::errc() || end != t.data() + t.size())
    throw CallError("argument " + std::to_string(i + 1) + " must be an integer, got \"" + t + "\"");
  return value;
}

double CallArgs::number(std::size_t i) const {
  const std::string& t = text(i);
  double value = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (ec != std::errc() || end != t.data() + t.size())
    throw CallError("argument " + std::to_string(i + 1) + " must be a number, got \"" + t + "\"");
  return value;
}

bool CallArgs::flag(std::size_t i) const {
  // The match is exact: True or yes throws.
  const std::string& t = text(i);
  if (t == "1" || t == "true") return true;
  if (t == "0" || t == "false") return false;
  throw CallError("argument " + std::to_string(i + 1) + " must be 0/1 or true/false, got \"" + t + "\"");
}

}  // namespace rb
