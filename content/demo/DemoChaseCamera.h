#pragma once
// The render demo's camera: behind and above a target, looking a little ahead of it, smoothed.
// (The race scenes have their own camera rig.)
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace rb::demo {

class DemoChaseCamera : public Component {
  RB_COMPONENT(DemoChaseCamera)

 public:
  GameObject* target = nullptr;
  float distance = 60.0f;   // behind the target, units
  float height = 19.0f;     // above it
  float lookAhead = 28.0f;  // the aim point in front of it
  float stiffness = 6.0f;   // per second

  void lateUpdate() override;

 private:
  bool placed_ = false;
  glm::vec3 offset_{0.0f};
};

}  // namespace rb::demo
