/*
 * Converts between an object's transform and a world-space pose made of a position and a unit
 * rotation, with no scale. Reading takes the pose from the world matrix, and writing turns the
 * world rotation back into one relative to the parent. Objects without a parent take a shortcut,
 * since their own transform already is the world one.
 */
#pragma once
// Poses of scene objects in world space, as the physics back end reads and writes them.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"

namespace rb {

struct Pose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

inline glm::vec3 lossyScale(const glm::mat4& m) {
  return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

// Divides the scale out of the columns first, because quat_cast expects a pure rotation: a column
// (0, 2, 0) becomes (0, 1, 0). A column of length zero is divided by 1, which avoids NaN.
inline glm::quat rotationOf(const glm::mat4& m) {
  const glm::vec3 s = lossyScale(m);
  const glm::mat3 r = glm::mat3(glm::vec3(m[0]) / (s.x > 0 ? s.x : 1.0f), glm::vec3(m[1]) / (s.y > 0 ? s.y : 1.0f),
              glm::vec3(m[2]) / (s.z > 0 ? s.z : 1.0f));
  return glm::normalize(glm::quat_cast(r));
}

inline Pose worldPose(const GameObject& object) {
  if (object.parent() == nullptr) return {object.transform().position, glm::normalize(object.transform().rotation)};
  const glm::mat4 m = object.worldMatrix();
  return {glm::vec3(m[3]), rotationOf(m)};
}

inline void setWorldPose(GameObject& object, const Pose& pose) {
  if (object.parent() == nullptr) {
    object.transform().position = pose.position;
    object.transform().rotation = pose.rotation;
    return;
  }
  object.setWorldPosition(pose.position);
  // World rotation is parent times local, so local is the inverse parent times world: with a
  // parent turned 90 degrees about an axis, a pose of 120 about that axis stores 30.
  object.transform().rotation = glm::normalize(glm::inverse(rotationOf(object.parent()->worldMatrix())) * pose.rotation);
}

// Compares exactly, without a tolerance, so even a change in the last bit counts as a different
// transform.
inline bool sameTransform(const Transform& a, const Transform& b) {
  return a.position == b.position && a.rotation == b.rotation && a.scale == b.scale;
}

}  // namespace rb
