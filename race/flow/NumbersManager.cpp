/*
 * Looks up a digit's sprite; the static empty string keeps the returned reference valid for
 * out-of-range digits.
 */
#include "race/flow/NumbersManager.h"

namespace rb {

const std::string& NumbersManager::getSprite(int digit) const {
  static const std::string kNone;
  if (digit < 0 || static_cast<std::size_t>(digit) >= SprImages.size()) return kNone;
  return SprImages[static_cast<std::size_t>(digit)];
}

}  // namespace rb
