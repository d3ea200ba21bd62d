#pragma once
// Where a sphere lies against the sun's shadow box, in the light's clip space: the box is
// orthographic, `boxRadius` to each side across and six radii deep (z -1 on the sun's side, 1
// on the far side), so a length in world units is length / boxRadius across and a third of that
// deep. The map the box is drawn into holds a deeper range of depth (GlShadowPlacement).
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace rb {

inline constexpr float kShadowBoxDepthRadii = 6.0f;
inline constexpr float kShadowMapDepthRadii = 8.0f;

// Whether a caster's sphere, around a point in the clip space of the map's depth range (z -1..1
// over its eight radii), reaches into what the map holds: anything between the sun and the far
// side casts its shadow in (the map clamps what is nearer the sun to its nearest depth).
inline bool reachesShadowBox(const glm::vec4& clip, float radius, float boxRadius) {
  const float across = radius / boxRadius;
  const float deep = radius / (0.5f * kShadowMapDepthRadii * boxRadius);
  return std::abs(clip.x) <= 1.0f + across && std::abs(clip.y) <= 1.0f + across && clip.z <= 1.0f + deep;
}

// Whether a surface inside the sphere can be in the map's shadow: the lit shader takes every
// point beside the box, or beyond its far side, to be in full sun without looking at the map.
inline bool mayBeShadowed(const glm::vec4& clip, float radius, float boxRadius) {
  const float across = radius / boxRadius;
  const float deep = radius / (0.5f * kShadowBoxDepthRadii * boxRadius);
  return std::abs(clip.x) < 1.0f + across && std::abs(clip.y) < 1.0f + across && clip.z < 1.0f + deep;
}

// How much a model matrix stretches lengths at most.
inline float largestScale(const glm::mat4& world) {
  return std::max({glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])), glm::length(glm::vec3(world[2]))});
}

}  // namespace rb
