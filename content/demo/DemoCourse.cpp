#include "content/demo/DemoCourse.h"

#include <algorithm>
#include <cmath>

namespace rb::demo {

float centreX(float z) { return 420.0f * std::sin(z / 2300.0f) + 160.0f * std::sin(z / 830.0f + 1.0f); }

float trackHeight(float z) {
  // About 11 degrees down, with rolls that show the slope changing.
  return 0.2f * z + 60.0f * std::sin(z / 1700.0f) + 25.0f * std::sin(z / 520.0f);
}

glm::vec3 centreAt(float z) { return {centreX(z), trackHeight(z), z}; }

float groundHeight(float x, float z) {
  const float dx = std::abs(x - centreX(z));
  const float bed = trackHeight(z) - 4.0f;
  // Hills grow away from the track and rise into the valley walls.
  const float hills = 120.0f * std::sin(x / 700.0f + std::sin(z / 1300.0f)) * std::sin(z / 900.0f + x / 1900.0f) +
                      60.0f * std::sin(x / 260.0f) * std::cos(z / 310.0f);
  const float away = std::clamp((dx - kTrackHalfWidth - 40.0f) / 900.0f, 0.0f, 1.0f);
  const float walls = std::pow(std::max(0.0f, dx - 600.0f) / 1000.0f, 1.6f) * 420.0f;
  return bed + away * away * (hills + 80.0f) + walls;
}

}  // namespace rb::demo
