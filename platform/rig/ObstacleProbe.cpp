#include "platform/rig/ObstacleProbe.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/rig/VirtualCamera.h"

namespace rb {

glm::vec3 ObstacleProbe::keepInView(const Scene& scene, const GameObject& target, const glm::vec3& wanted, float dt) {
  pulledIn_ = false;
  PhysicsWorld* world = enabled ? PhysicsWorld::of(scene) : nullptr;
  const glm::vec3 from = target.worldPosition();
  const glm::vec3 offset = wanted - from;
  const float distance = glm::length(offset);
  if (world == nullptr || distance < 1e-3f) return wanted;
  const glm::vec3 direction = offset / distance;

  // Only what stands still blocks the view: the target's own body and triggers do not. The
  // world as the last physics step left it is recent enough for a camera.
  float open = distance;
  if (auto hit = world->sphereCast(Ray{from, direction}, radius, distance, SweepFilter{layerMask, false, &target, false}))
    open = std::clamp(hit->distance - margin, std::min(minDistance, distance), distance);

  const float wantedPull = distance - open;
  if (wantedPull >= pull_) pull_ = wantedPull;
  else pull_ += (wantedPull - pull_) * dampFraction(dt, easeOutSeconds);
  pull_ = std::clamp(pull_, 0.0f, distance);
  pulledIn_ = pull_ > 1e-3f;
  return from + direction * (distance - pull_);
}

}  // namespace rb
