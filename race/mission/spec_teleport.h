#pragma once
// A teleport gate: every time anything enters it, the ball is moved to the gate's target point
// with the artifact sound, a crystal burst and the camera's teleport kick.
//
// Scene set-up: col (its trigger zone), target (an object whose position is the destination),
// particle (the gate's shimmer).
#include "platform/core/Component.h"

namespace rb {

class Collider;
class ParticleSystem;

class spec_teleport : public Component {
  RB_COMPONENT(spec_teleport)

 public:
  static constexpr float kTeleportFov = 100.0f;  // degrees, eased back by the camera

  Collider* col = nullptr;
  GameObject* target = nullptr;
  ParticleSystem* particle = nullptr;

  void awake() override;
  void onTriggerEnter(GameObject& other) override;
  int uses() const { return uses_; }

 private:
  int uses_ = 0;
};

}  // namespace rb
