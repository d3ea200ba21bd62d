/*
 * Lifts the ball on each physics step while the component is enabled; setAbility and stopAbility
 * are the switch.
 */
#include "race/ball/player_abil2.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

namespace rb {

// Scales the lift to the step: at 0.01 s it is 7.5, so two steps add the same 15 as one of 0.02 s.
glm::vec3 jumpLift(const glm::vec3& movement, double dt) { return movement * static_cast<float>(dt / 0.02); }

void player_abil2::awake() { registerInstance(*this); }

void player_abil2::start() {
  body_ = gameObject().getComponent<Rigidbody>();
  setEnabled(false);
}

void player_abil2::fixedUpdate() {
  if (body_ != nullptr) body_->addForce(jumpLift(movement, time().fixedDeltaTime()), ForceMode::VelocityChange);
}

void player_abil2::setAbility() {
  movement = kLift;
  setEnabled(true);
}

void player_abil2::stopAbility() { setEnabled(false); }

}  // namespace rb
