#pragma once
// The six planes of a view frustum (Gribb-Hartmann), taken from a clip-from-space matrix, in
// that space: normalized, so a point's signed distance is in that space's units.
#include <array>
#include <glm/glm.hpp>

namespace rb {

struct FrustumPlanes {
  std::array<glm::vec4, 6> planes{};

  // True when a sphere lies at least partly inside.
  bool reaches(const glm::vec3& centre, float radius) const {
    for (const glm::vec4& p : planes)
      if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
  }
};

inline FrustumPlanes frustumOf(const glm::mat4& clipFromSpace) {
  const glm::mat4 m = glm::transpose(clipFromSpace);
  FrustumPlanes f;
  f.planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  for (glm::vec4& p : f.planes) p /= glm::length(glm::vec3(p));
  return f;
}

}  // namespace rb
