#pragma once
// The jump ability's lift: while on, the ball gains 15 units/s upward per 0.02 s of physics time
// (750 units/s²) whatever the physics rate. Started and stopped by player_jump.
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class Rigidbody;

class player_abil2 : public Component, public SingleInstance<player_abil2> {
  RB_COMPONENT(player_abil2)

 public:
  static constexpr glm::vec3 kLift{0.0f, 15.0f, 0.0f};
  glm::vec3 movement{0.0f};

  void awake() override;
  void start() override;
  void fixedUpdate() override;
  void setAbility();
  void stopAbility();

 private:
  Rigidbody* body_ = nullptr;
};

// The lift of one physics step of dt seconds.
glm::vec3 jumpLift(const glm::vec3& movement, double dt);

}  // namespace rb
