/*
 * Forwards the ball's reads and writes to the record store and turns stored text into numbers.
 */
#include "race/ball/BallRecords.h"

#include <charconv>

#include "store/SavingManager.h"
#include "store/intParse.h"

namespace rb::ballrec {

std::string game(int record, std::string_view key) { return SavingManager::getData(record, key); }

void setGame(int record, std::string_view key, std::string_view value) { SavingManager::setData(record, key, value); }

std::string plain(int record, std::string_view key) { return SavingManager::getDecData(record, key); }

float gameNumber(int record, std::string_view key) {
  const std::string text = game(record, key);
  float value = 0.0f;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Only the error code is checked, so a number followed by other text still counts: "12abc" gives
  // 12, while "abc" or empty text gives 0.
  return ec == std::errc() ? value : 0.0f;
}

int gameInteger(int record, std::string_view key) { return intParse::ParseFast(game(record, key)); }

}  // namespace rb::ballrec
