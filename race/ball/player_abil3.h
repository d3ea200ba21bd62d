#pragma once
// The speed ability's push: while on, each physics step the ball gains 0.25 units/s downhill
// (a velocity change, mass ignored). Started and stopped by player_speed.
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class Rigidbody;

class player_abil3 : public Component, public SingleInstance<player_abil3> {
  RB_COMPONENT(player_abil3)

 public:
  static constexpr glm::vec3 kPush{0.0f, 0.0f, -0.25f};
  glm::vec3 movement{0.0f};

  void awake() override;
  void start() override;
  void fixedUpdate() override;
  void setAbility();
  void stopAbility();

 private:
  Rigidbody* body_ = nullptr;
};

}  // namespace rb
