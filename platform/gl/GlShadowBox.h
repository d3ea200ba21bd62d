#pragma once
// Where a sphere lies against the sun's shadow box, in the light's clip space: the box is
// orthographic, `boxRadius` to each side across and six radii deep (z -1 on the sun's side, 1
// on the far side), so a length in world units is length / boxRadius across and a third of that
// deep.
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace rb {

// Whether a sphere around a point in the light's clip space reaches into the box (its casters).
inline bool reachesShadowBox(const glm::vec4& clip, float radius, float boxRadius) {
  const float across = radius / boxRadius;
  const float deep = radius / (3.0f * boxRadius);
  return std::abs(clip.x) <= 1.0f + across && std::abs(clip.y) <= 1.0f + across && std::abs(clip.z) <= 1.0f + deep;
}

// Whether a surface inside the sphere can be in the map's shadow: the lit shader takes every
// point beside the box, or beyond its far side, to be in full sun without looking at the map.
inline bool mayBeShadowed(const glm::vec4& clip, float radius, float boxRadius) {
  const float across = radius / boxRadius;
  const float deep = radius / (3.0f * boxRadius);
  return std::abs(clip.x) < 1.0f + across && std::abs(clip.y) < 1.0f + across && clip.z < 1.0f + deep;
}

// How much a model matrix stretches lengths at most.
inline float largestScale(const glm::mat4& world) {
  return std::max({glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])), glm::length(glm::vec3(world[2]))});
}

}  // namespace rb
