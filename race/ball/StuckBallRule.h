#pragma once
// When a ball counts as stuck for good: our own rule, from the game's configuration file
// (data/config/game.json, "race.stuckBall"). A ball on the ground that gains less than
// `distance` along the course line in `seconds` of game time ends its race as game over.
#include <filesystem>

namespace rb {

struct StuckBallRule {
  double seconds = 0.0;  // game seconds without progress; usually 4
  float distance = 0.0f; // progress along the course line that counts, world units; usually 100

  // Reads and checks the section; throws std::runtime_error naming what is wrong.
  static StuckBallRule load(const std::filesystem::path& file);
  static std::filesystem::path defaultFile();
};

}  // namespace rb
