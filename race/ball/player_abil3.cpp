/*
 * Pushes the ball on each physics step between setAbility and stopAbility; start leaves it off.
 */
#include "race/ball/player_abil3.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace rb {

void player_abil3::awake() { registerInstance(*this); }

void player_abil3::start() {
  body_ = gameObject().getComponent<Rigidbody>();
  setEnabled(false);
}

void player_abil3::fixedUpdate() {
  // VelocityChange adds the push straight to the velocity, regardless of the ball's mass.
  if (body_ != nullptr) body_->addForce(movement, ForceMode::VelocityChange);
}

void player_abil3::setAbility() {
  movement = kPush;
  setEnabled(true);
}

void player_abil3::stopAbility() { setEnabled(false); }

}  // namespace rb
