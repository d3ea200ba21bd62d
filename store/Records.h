#pragma once
// Typed access to the record store: a key (RecordKeys.h) names its record, the accessor says
// how the value text is read or written. Integers are read digit by digit (intParse) and
// written as plain digits; numbers are read and written with "." in every locale, at most 7
// significant digits; a flag is "1" or not. Everything goes through SavingManager's text API,
// so the records and their stored form are exactly those of getData/setData and
// getDecData/setDecData.
#include <string>
#include <string_view>

#include "store/RecordKeys.h"

namespace rb {

class Records {
 public:
  static std::string getText(GameKey key);
  static int getInt(GameKey key);
  static double getFloat(GameKey key);
  static bool getFlag(GameKey key);
  static void setText(GameKey key, std::string_view value);
  static void setInt(GameKey key, long long value);
  static void setFloat(GameKey key, double value);
  static void setFlag(GameKey key, bool on);

  static std::string getText(PlainKey key);
  // The value a new player starts with.
  static std::string defaultText(PlainKey key);
  static int getInt(PlainKey key);
  static double getFloat(PlainKey key);
  static bool getFlag(PlainKey key);
  static void setText(PlainKey key, std::string_view value);
  static void setInt(PlainKey key, long long value);
  static void setFloat(PlainKey key, double value);
  static void setFlag(PlainKey key, bool on);

  // The value conventions on their own, for callers that hold a value text.
  static int parseInt(std::string_view text);
  static double parseFloat(std::string_view text);  // 0 for text that is not a number
  static std::string formatFloat(double value);     // "85.24", "999", "0.006"
  // A complete entry, "noteCnt=2;", for SavingManager::addDecData.
  static std::string entry(std::string_view key, std::string_view value);
};

}  // namespace rb
