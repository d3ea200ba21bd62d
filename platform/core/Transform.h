#pragma once
// Local position, rotation and scale of a scene object relative to its parent.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace rb {

struct Transform {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};

  glm::mat4 localMatrix() const;
  bool operator==(const Transform&) const = default;
};

}  // namespace rb
