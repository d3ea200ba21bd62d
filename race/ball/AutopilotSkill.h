#pragma once
// The autopilot's skill from the command line: a number from 0 (clumsy) to 1 (the best line).
#include <optional>
#include <string>

namespace rb {

inline constexpr float kDefaultAutopilotSkill = 1.0f;

// Throws std::invalid_argument with a message for the player on a bad value.
float parseAutopilotSkill(const std::optional<std::string>& text);

}  // namespace rb
