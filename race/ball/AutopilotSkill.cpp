/*
 * Turns optional text into an autopilot skill, taking it only when the whole of it parses within 0
 * to 1, so "0.5x" and "nan" both throw.
 */
#include "race/ball/AutopilotSkill.h"

#include <stdexcept>

namespace rb {

float parseAutopilotSkill(const std::optional<std::string>& text) {
  if (!text) return kDefaultAutopilotSkill;
  try {
    std::size_t used = 0;
    const float skill = std::stof(*text, &used);
    if (used == text->size() && skill >= 0.0f && skill <= 1.0f) return skill;
  } catch (const std::exception&) {
  }
  throw std::invalid_argument("--skill needs a number from 0 to 1, got \"" + *text + "\"");
}

}  // namespace rb
