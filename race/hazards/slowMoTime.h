#pragma once
// A slow-motion zone: the player's ball entering it halves game time, which recovers after 1 s
// (the race camera's ramp); one-shot.
//
// Scene set-up: col (its trigger box).
#include "platform/core/Component.h"

namespace rb {

class Collider;

class slowMoTime : public Component {
  RB_COMPONENT(slowMoTime)

 public:
  static constexpr float kScale = 0.5f;
  static constexpr float kRecoverAfter = 1.0f;  // s

  Collider* col = nullptr;

  void onTriggerEnter(GameObject& other) override;
};

}  // namespace rb
