#pragma once
// The record-store values the ball and its steering read and write, in one place. Record
// numbers and keys are those of store/RecordKeys.h.
#include <string>
#include <string_view>

#include "store/RecordKeys.h"

namespace rb::ballrec {

std::string game(int record, std::string_view key);
void setGame(int record, std::string_view key, std::string_view value);
std::string plain(int record, std::string_view key);
// A decimal value ("85.24") read with an ordinary floating-point parse; 0 when it is not one.
float gameNumber(int record, std::string_view key);
// An integer value read digit by digit, as every integer of the store is.
int gameInteger(int record, std::string_view key);

}  // namespace rb::ballrec
