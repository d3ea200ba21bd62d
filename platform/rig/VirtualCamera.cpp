/*
 * Computes a camera's pose in stages: desired position, damping, smoothing, obstacle probe, then
 * aim. snap() sets every stage to its goal at once, while step() moves each one a fraction of the
 * way from the state the last call left. The aim comes last because it looks from the position the
 * probe allowed.
 */
#include "platform/rig/VirtualCamera.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace rb {

// Exponential decay, so two short steps cover as much as one long step. With dt 0.25 and
// settleSeconds 0.5 the result is 0.9, and a second such step leaves 1% of the way.
float dampFraction(float dt, float settleSeconds) {
  if (settleSeconds <= 0.0f) return 1.0f;
  if (dt <= 0.0f) return 0.0f;
  constexpr float kLn100 = 4.60517f;  // settled means within 1%
  return 1.0f - std::exp(-dt * kLn100 / settleSeconds);
}

void VirtualCamera::awake() { snap(); }

void VirtualCamera::onEnable() {
  if (!registration_.listed()) registration_ = SceneRegistry<VirtualCamera>::of(scene()).add(*this);
}

void VirtualCamera::onDisable() { registration_ = {}; }

glm::vec3 VirtualCamera::desiredPosition() const {
  if (body.enabled && follow != nullptr) return follow->worldPosition() + body.followOffset * distance;
  return gameObject().worldPosition();
}

// With no lookAt the point means nothing, and aimRotation() ignores it.
glm::vec3 VirtualCamera::lookTarget() const {
  glm::vec3 target = lookAt != nullptr ? lookAt->worldPosition() : glm::vec3(0.0f);
  if (aim.enabled) target += aim.trackedObjectOffset;
  return target;
}

glm::quat VirtualCamera::aimRotation(const glm::vec3& from, const glm::vec3& target) const {
  glm::quat base = glm::quat_cast(glm::mat3(gameObject().worldMatrix()));
  const glm::vec3 dir = target - from;
  if (lookAt != nullptr && glm::length(dir) > 1e-4f) {
    const glm::vec3 forward = glm::normalize(dir);
    // Looking almost straight up or down, the y axis is nearly parallel to the view and gives no
    // usable up direction, so z stands in.
    const glm::vec3 up = std::abs(forward.y) > 0.999f ? glm::vec3(0, 0, -1) : glm::vec3(0, 1, 0);
    base = glm::quatLookAt(forward, up);
  }
  // About the view direction, as the left-handed world turns: a positive roll banks the view left.
  return glm::normalize(base * glm::angleAxis(glm::radians(lens.dutch), glm::vec3(0, 0, -1)));
}

glm::vec3 VirtualCamera::probed(const glm::vec3& wanted, float dt) {
  if (!probe.enabled || !body.enabled || follow == nullptr) return wanted;
  return probe.keepInView(scene(), *follow, wanted, dt);
}

void VirtualCamera::snap() {
  damped_ = desiredPosition();
  smoothed_ = damped_;
  smoothLook_ = lookTarget();
  // Must come before probed(): with the old pull cleared, the probe takes the new one in full even
  // though dt is 0.
  probe.reset();
  pose_.position = probed(smoothed_, 0.0f);
  smoothRot_ = aimRotation(pose_.position, smoothLook_);
  pose_.rotation = smoothRot_;
  pose_.fieldOfView = lens.fieldOfView;
  placed_ = true;
}

void VirtualCamera::step(float dt) {
  if (!placed_) {
    snap();
    return;
  }
  const glm::vec3 desired = desiredPosition();
  if (body.enabled && follow != nullptr) {
    for (int axis = 0; axis < 3; ++axis)
      damped_[axis] += (desired[axis] - damped_[axis]) * dampFraction(dt, body.damping[axis] * kSecondsPerDamping);
  } else {
    // Without a follow target the object's own position is taken undamped; only the smoother below
    // can make it lag.
    damped_ = desired;
  }
  smoothed_ += (damped_ - smoothed_) * dampFraction(dt, smoother.positionSmoothing * kSecondsPerSmoothing);
  pose_.position = probed(smoothed_, dt);
  smoothLook_ += (lookTarget() - smoothLook_) * dampFraction(dt, smoother.lookAtSmoothing * kSecondsPerSmoothing);
  const glm::quat wanted = aimRotation(pose_.position, smoothLook_);
  smoothRot_ = glm::slerp(smoothRot_, wanted, dampFraction(dt, smoother.rotationSmoothing * kSecondsPerSmoothing));
  pose_.rotation = glm::normalize(smoothRot_);
  pose_.fieldOfView = lens.fieldOfView;
  // Written back only when following: otherwise desiredPosition() reads this object's position and
  // would chase its own smoothed output. A parented object is left alone because the pose is in
  // world space and the transform is relative to the parent.
  if (body.enabled && follow != nullptr && gameObject().parent() == nullptr) {
    gameObject().transform().position = pose_.position;
    gameObject().transform().rotation = pose_.rotation;
  }
}

bool VirtualCamera::setAnimatedProperty(std::string_view property, float value) {
  auto axis = [&](std::string_view prefix) -> int {
    // Exactly one letter may follow the prefix: "offset.y" gives 1, while "offset.w" gives -1 and
    // ends as an unknown property.
    if (property.size() != prefix.size() + 1 || !property.starts_with(prefix)) return -1;
    const char c = property.back();
    return c == 'x' ? 0 : c == 'y' ? 1 : c == 'z' ? 2 : -1;
  };
  if (int a = axis("offset."); a >= 0) body.followOffset[a] = value;
  else if (int b = axis("aim."); b >= 0) aim.trackedObjectOffset[b] = value;
  else if (property == "fov") lens.fieldOfView = value;
  else if (property == "distance") distance = value;
  else return false;
  return true;
}

}  // namespace rb
