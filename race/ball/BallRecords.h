#pragma once
// The record-store values the ball and its steering read and write, in one place.
#include <string>
#include <string_view>

namespace rb::ballrec {

std::string game(int record, std::string_view key);
void setGame(int record, std::string_view key, std::string_view value);
std::string plain(int record, std::string_view key);
// A decimal value ("85.24") read with an ordinary floating-point parse; 0 when it is not one.
float gameNumber(int record, std::string_view key);
// An integer value read digit by digit, as every integer of the store is.
int gameInteger(int record, std::string_view key);

// Ball parameter records: the fixed ball of training and special missions, and the player's.
inline constexpr int kFixedBallRecord = 27;
inline constexpr int kPlayerBallRecord = 28;
inline constexpr int kSlowTimeBallRecord = 31;
inline constexpr int kRaceRecord = 0;
inline constexpr int kProfileRecord = 1;
inline constexpr int kFlagsRecord = 6;
inline constexpr int kSettingsRecord = 0;  // plain

}  // namespace rb::ballrec
