#pragma once
// The start push: a continuous downhill force on the ball for the first second of the race.
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class Rigidbody;

class player_affect : public Component, public SingleInstance<player_affect> {
  RB_COMPONENT(player_affect)

 public:
  glm::vec3 push{0.0f};  // N, along -z

  // Reads the ball's "speed_start" and starts pushing.
  void setPlayerStart();
  void stopPlayerAffect() { setEnabled(false); }
  void setKinematic(bool kinematic);

  void awake() override;
  void start() override;
  void fixedUpdate() override;

 private:
  Rigidbody* body_ = nullptr;
};

}  // namespace rb
