#pragma once
// Sits on the main camera's object and drives its Camera from the scene's virtual cameras:
// every frame (late, after the bodies moved) it steps each live virtual camera, picks the one
// with the highest priority (ties: the one that went live last) and, when that changes, blends
// from the pose the camera had to the new one over defaultBlendTime seconds of game time.
#include <cstdint>
#include <map>

#include "platform/core/Component.h"
#include "platform/rig/VirtualCamera.h"

namespace rb {

class Camera;

class CameraBlender : public Component {
  RB_COMPONENT(CameraBlender)

 public:
  float defaultBlendTime = 2.0f;  // seconds; 0 cuts

  VirtualCamera* activeCamera() const { return active_; }
  bool blending() const { return blendLeft_ > 0.0f; }
  // Advances by an explicit interval (lateUpdate uses the frame's game time).
  void advance(float dt);

  void lateUpdate() override;

 private:
  void apply(const CameraPose& pose);

  VirtualCamera* active_ = nullptr;
  CameraPose from_;
  CameraPose output_;
  float blendLeft_ = 0.0f;
  float blendLength_ = 0.0f;
  std::uint64_t clock_ = 0;
  std::map<const VirtualCamera*, std::uint64_t> wentLive_;
};

}  // namespace rb
