#pragma once
// The one world scale of the game, read from data/config/world.json at start-up and provided
// as an engine service. Units: 1 unit = 1 cm, kilograms, seconds.
#include <filesystem>
#include <glm/glm.hpp>

namespace rb {

struct WorldScale {
  float unitsPerMetre = 100.0f;               // 1 unit = 1 cm
  glm::vec3 gravity{0.0f, -981.0f, 0.0f};     // units/s^2
  int stepsPerSecond = 50;                    // must match the engine's fixed step (0.02 s)
  float ballRadius = 5.0f;                    // units
  float ballMass = 10.0f;                     // kg
  // rad/s. A ball of radius 5 rolling at 100 m/s spins at 2000 rad/s; a lower clamp makes a
  // fast ball slide instead of roll.
  float maxAngularVelocity = 2000.0f;
  float bounceThreshold = 200.0f;             // units/s: slower impacts do not bounce

  // Throws std::runtime_error naming the file and the bad value.
  static WorldScale load(const std::filesystem::path& file);
  // data/config/world.json of the source tree's data folder.
  static std::filesystem::path defaultFile();
};

}  // namespace rb
