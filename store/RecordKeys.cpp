/*
 * Builds the text of numbered record keys, padding with zeros where the stored keys have a fixed
 * width, since a key of another width would not match its entry.
 */
#include "store/RecordKeys.h"

namespace rb::key {
namespace {

// Pads only 0-9: 7 gives "07", while 12 and negative numbers stay as they are.
std::string twoDigits(int n) { return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

std::string profile::cardStock(int card) { return "crtv" + std::to_string(card); }
std::string profile::cardMultiplier(int card) { return "cml" + std::to_string(card); }
std::string profile::multiplierInForce(int card) { return "mul" + std::to_string(card); }

std::string goal(int goalNumber) { return "gl" + twoDigits(goalNumber); }
std::string stageTasks(int stage) { return "st_avl" + std::to_string(stage); }
std::string levelEntry(int levelIndex) { return twoDigits(levelIndex); }
std::string recording::point(int pointNumber) {
  // 7 gives "r007"; the size test keeps the unsigned 3 - size from wrapping at four digits, so
  // 1000 gives "r1000".
  const std::string digits = std::to_string(pointNumber);
  return "r" + std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}
std::string hints::tip(int tipNumber) { return twoDigits(tipNumber); }
std::string hints::hintCounter(int hintNumber) { return "hlp" + std::to_string(hintNumber); }

}  // namespace rb::key
