/*
 * Carries typed values between callers and the text store in SavingManager. A read fetches the
 * value text and then parses it; a write formats the value first and hands the text on. The key's
 * type picks the record family: a GameKey goes to getData/setData, a PlainKey to
 * getDecData/setDecData. No state is kept here, so caching, warnings and refusals are
 * SavingManager's work.
 */
#include "store/Records.h"

#include <charconv>

#include "store/SavingManager.h"
#include "store/intParse.h"

namespace rb {

int Records::parseInt(std::string_view text) { return intParse::ParseFast(text); }

double Records::parseFloat(std::string_view text) {
  double value = 0.0;
  // Parsing stops at the first character that does not fit and the end is not checked: "85.24s"
  // reads as 85.24, while "" and "abc" read as 0.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() ? value : 0.0;
}

std::string Records::formatFloat(double value) {
  // to_chars ignores the locale, unlike printf's "%.7g", which it otherwise equals.
  char buffer[32];
  // With 7 digits 1234567.8 becomes "1234568"; from 1e7 on the exponent form appears, so 12345678
  // becomes "1.234568e+07".
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string Records::entry(std::string_view key, std::string_view value) {
  return std::string(key) + "=" + std::string(value) + ";";
}

std::string Records::getText(GameKey key) { return SavingManager::getData(key.record, key.name); }
int Records::getInt(GameKey key) { return parseInt(getText(key)); }
double Records::getFloat(GameKey key) { return parseFloat(getText(key)); }
// Text other than exactly "1" is off, so a missing key, which reads as "", is off too.
bool Records::getFlag(GameKey key) { return getText(key) == "1"; }
void Records::setText(GameKey key, std::string_view value) { SavingManager::setData(key.record, key.name, value); }
void Records::setInt(GameKey key, long long value) { setText(key, std::to_string(value)); }
void Records::setFloat(GameKey key, double value) { setText(key, formatFloat(value)); }
void Records::setFlag(GameKey key, bool on) { setText(key, on ? "1" : "0"); }

std::string Records::getText(PlainKey key) { return SavingManager::getDecData(key.record, key.name); }
std::string Records::defaultText(PlainKey key) { return SavingManager::defaultDecData(key.record, key.name); }
int Records::getInt(PlainKey key) { return parseInt(getText(key)); }
double Records::getFloat(PlainKey key) { return parseFloat(getText(key)); }
bool Records::getFlag(PlainKey key) { return getText(key) == "1"; }
void Records::setText(PlainKey key, std::string_view value) { SavingManager::setDecData(key.record, key.name, value); }
void Records::setInt(PlainKey key, long long value) { setText(key, std::to_string(value)); }
void Records::setFloat(PlainKey key, double value) { setText(key, formatFloat(value)); }
void Records::setFlag(PlainKey key, bool on) { setText(key, on ? "1" : "0"); }

}  // namespace rb
