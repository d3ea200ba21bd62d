#pragma once
// The shape of the render demo's course: a winding track down a valley along -z, in world
// units (cm). Shared by the terrain, the track mesh and the ball that rolls on it.
#include <glm/glm.hpp>

namespace rb::demo {

inline constexpr float kTrackLength = 24000.0f;  // from z = 0 to z = -kTrackLength
inline constexpr float kTrackHalfWidth = 90.0f;
inline constexpr float kBallRadius = 5.0f;

// The centre line's x at a z, its height, and the point itself.
float centreX(float z);
float trackHeight(float z);
glm::vec3 centreAt(float z);
// The ground height of the valley at a point (the track bed near the centre line).
float groundHeight(float x, float z);

}  // namespace rb::demo
