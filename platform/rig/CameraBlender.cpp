/*
 * Each call to advance() steps the live virtual cameras, picks one and writes its pose to this
 * object and its Camera, eased while a blend runs. wentLive_ and clock_ carry the order of going
 * live between calls, and output_ keeps the last pose written.
 */
#include "platform/rig/CameraBlender.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

namespace rb {

void CameraBlender::lateUpdate() { advance(static_cast<float>(time().deltaTime())); }

void CameraBlender::advance(float dt) {
  // A copy: stepping a camera may switch others on or off.
  const std::vector<VirtualCamera*> cameras = SceneRegistry<VirtualCamera>::membersOf(scene());
  ++clock_;
  VirtualCamera* best = nullptr;
  // Rebuilt from the live cameras alone, so one that was off for a call counts as new again.
  std::map<const VirtualCamera*, std::uint64_t> live;
  for (VirtualCamera* cam : cameras) {
    if (!cam->live()) continue;
    auto seen = wentLive_.find(cam);
    const std::uint64_t since = seen != wentLive_.end() ? seen->second : clock_;
    live[cam] = since;
    if (seen == wentLive_.end()) cam->snap();  // a camera switched on starts where it should be
    else cam->step(dt);
    // At equal priority the higher number wins: 7 beats 3.
    if (best == nullptr || cam->priority > best->priority ||
        (cam->priority == best->priority && since >= live[best]))
      best = cam;
  }
  wentLive_ = std::move(live);
  if (best == nullptr) return;
  if (best != active_) {
    const bool first = active_ == nullptr;
    active_ = best;
    // A change in mid-blend starts from the half-blended pose, so the view does not jump.
    from_ = output_;
    blendLength_ = first ? 0.0f : defaultBlendTime;
    blendLeft_ = blendLength_;
  }
  CameraPose pose = active_->pose();
  if (blendLeft_ > 0.0f) {
    blendLeft_ -= dt;
    if (blendLeft_ < 1e-4f) blendLeft_ = 0.0f;  // sums of frame times stop a hair short
    const float t = 1.0f - blendLeft_ / blendLength_;
    // Smoothstep: with 0.5 of 2 seconds left, t is 0.75 and eased about 0.84.
    const float eased = t * t * (3.0f - 2.0f * t);
    pose.position = glm::mix(from_.position, pose.position, eased);
    pose.rotation = glm::slerp(from_.rotation, pose.rotation, eased);
    pose.fieldOfView = glm::mix(from_.fieldOfView, pose.fieldOfView, eased);
  }
  apply(pose);
}

void CameraBlender::apply(const CameraPose& pose) {
  output_ = pose;
  gameObject().setWorldPosition(pose.position);
  gameObject().transform().rotation = pose.rotation;
  if (auto* camera = gameObject().getComponent<Camera>()) camera->fieldOfView = pose.fieldOfView;
}

}  // namespace rb
