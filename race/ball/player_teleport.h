#pragma once
// Braking after a teleport gate: a ball that arrives fast is held back by a continuous force of
// 3000 against the downhill direction for 0.3 s (faster than 330 units/s), 0.6 s (above 400) or
// 0.9 s (above 600). setTeleport runs right after the ball was moved.
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "race/shared/BallTeleport.h"

namespace rb {

class Rigidbody;

class player_teleport : public Component, public SingleInstance<player_teleport>, public BallTeleport {
  RB_COMPONENT(player_teleport)

 public:
  static constexpr float kNoBrakeBelow = 331.0f;
  static constexpr glm::vec3 kBrake{0.0f, 0.0f, 3000.0f};

  glm::vec3 movement{0.0f};
  float velocity = 0.0f;  // the speed measured at the teleport

  player_teleport();
  void awake() override;
  void start() override;
  void fixedUpdate() override;

  void setTeleport() override;
  // The braking time for a speed: 0 for none.
  static double brakingSeconds(float speed);

 private:
  Rigidbody* body_ = nullptr;
};

}  // namespace rb
