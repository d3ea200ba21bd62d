/*
 * Answers questions about a course's centre line by z alone. locate turns a z into a segment index
 * and a fraction along it, and atZ and distanceAtZ interpolate from that pair. Both return zeros
 * for a line with fewer than two points before calling locate, which relies on that.
 */
#include "race/ball/CourseLine.h"

#include <algorithm>

#include "platform/core/Scene.h"

namespace rb {

namespace {

// The segment index and fraction where the line passes z (points run with falling z).
std::pair<std::size_t, float> locate(const std::vector<glm::vec3>& centre, float z) {
  if (z >= centre.front().z) return {0, 0.0f};
  for (std::size_t i = 0; i + 1 < centre.size(); ++i) {
    const float z0 = centre[i].z;
    const float z1 = centre[i + 1].z;
    if (z <= z0 && z >= z1) {
      const float span = z0 - z1;
      // With z0 = 0, z1 = -100 and z = -25 the fraction is 0.25. A segment with no fall in z gives
      // 0 instead of dividing by zero.
      return {i, span > 0.0f ? (z0 - z) / span : 0.0f};
    }
  }
  // Past the last point the answer is the end of the last segment, so callers can still read index
  // i + 1.
  return {centre.size() - 2, 1.0f};
}

}  // namespace

glm::vec2 CourseLine::atZ(float z) const {
  if (empty()) return {0.0f, 0.0f};
  const auto [i, f] = locate(centre, z);
  const float x = centre[i].x + (centre[i + 1].x - centre[i].x) * f;
  // A width list shorter than the centre is tolerated: a missing near width counts as 0, a missing
  // far one repeats the near one.
  const float w0 = i < halfWidth.size() ? halfWidth[i] : 0.0f;
  const float w1 = i + 1 < halfWidth.size() ? halfWidth[i + 1] : w0;
  return {x, w0 + (w1 - w0) * f};
}

float CourseLine::distanceAtZ(float z) const {
  if (empty()) return 0.0f;
  const auto [segment, f] = locate(centre, z);
  float distance = 0.0f;
  // Whole segments before the one holding z are summed in 3D, so slopes and bends add to the
  // distance.
  for (std::size_t i = 0; i < segment; ++i) distance += glm::length(centre[i + 1] - centre[i]);
  return distance + f * glm::length(centre[segment + 1] - centre[segment]);
}

std::optional<CourseLine> courseLineOf(const Scene& scene) {
  const auto* holder = scene.findComponent<CourseLineHolder>();
  if (holder == nullptr || holder->line.empty()) return std::nullopt;
  return holder->line;
}

}  // namespace rb
