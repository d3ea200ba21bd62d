/*
 * Drives the pull through the component's enabled state: setEnable resets grav before it enables,
 * and fixedUpdate adds the force from then on. Growth comes before use, so the first step pushes
 * with 500 + 200 = 700.
 */
#include "race/ball/player_down.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace rb {

void player_down::awake() {
  registerInstance(*this);
  bind("setEnable", [this] { setEnable(); });
  bind("setDisable", [this] { setDisable(); });
}

void player_down::start() {
  body_ = gameObject().getComponent<Rigidbody>();
  direction = glm::vec3(0.0f, -1.0f, 0.0f);
  if (!enabledAtStart) setEnabled(false);
}

void player_down::setEnable() {
  grav = kStartPull;
  setEnabled(true);
}

void player_down::fixedUpdate() {
  grav += kPullGrowth;
  if (body_ != nullptr) body_->addForce(direction * grav, ForceMode::Force);
}

}  // namespace rb
