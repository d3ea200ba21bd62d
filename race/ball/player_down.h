#pragma once
// Pulls the airborne ball down with a force that grows every physics step, so long jumps end
// sooner than gravity alone would have them.
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class Rigidbody;

class player_down : public Component, public SingleInstance<player_down> {
  RB_COMPONENT(player_down)

 public:
  static constexpr float kStartPull = 500.0f;  // N
  static constexpr float kPullGrowth = 200.0f;  // N per physics step

  float grav = 0.0f;  // the pull now (one ball per scene, so one value)
  glm::vec3 direction{0.0f, -1.0f, 0.0f};
  bool enabledAtStart = false;  // scene setting

  // Starts a fresh pull; the landing switches it off.
  void setEnable();
  void setDisable() { setEnabled(false); }

  void awake() override;
  void start() override;
  void fixedUpdate() override;

 private:
  Rigidbody* body_ = nullptr;
};

}  // namespace rb
