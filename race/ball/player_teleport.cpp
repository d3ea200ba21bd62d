/*
 * Measures the ball's speed when it is teleported and, if it is high enough, enables a constant
 * braking force until a timed stopTeleport disables the component.
 */
#include "race/ball/player_teleport.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace rb {

player_teleport::player_teleport() {
  bind("setTeleport", [this] { setTeleport(); });
  bind("stopTeleport", [this] { setEnabled(false); });
}

void player_teleport::awake() { registerInstance(*this); }

void player_teleport::start() {
  body_ = gameObject().getComponent<Rigidbody>();
  setEnabled(false);
}

void player_teleport::fixedUpdate() {
  if (body_ != nullptr) body_->addForce(movement, ForceMode::Force);
}

double player_teleport::brakingSeconds(float speed) {
  if (speed < kNoBrakeBelow) return 0.0;
  // The limits are strict and tested from the top: 600 exactly brakes for 0.6 s, 400 for 0.3 s.
  if (speed > 600.0f) return 0.9;
  if (speed > 400.0f) return 0.6;
  return 0.3;
}

void player_teleport::setTeleport() {
  cancelInvoke("stopTeleport");
  velocity = body_ != nullptr ? glm::length(body_->velocity()) : 0.0f;
  // The pending stop was just cancelled, so a brake from an earlier gate must end here; a slow
  // arrival returns below and would otherwise be braked without end.
  if (enabled()) setEnabled(false);
  const double seconds = brakingSeconds(velocity);
  if (seconds <= 0.0) return;
  invoke("stopTeleport", seconds);
  movement = kBrake;
  setEnabled(true);
}

}  // namespace rb
