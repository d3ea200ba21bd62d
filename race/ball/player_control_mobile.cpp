/*
 * Turns the device's sideways acceleration into a steering force on the ball while enabled.
 * start() leaves it off, so setEnable must follow, and speed stays 0 until the delayed setSpeed
 * has run. A separate repeating check tells player_control about firm tilts through its inAir
 * flag.
 */
#include "race/ball/player_control_mobile.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "race/ball/BallRecords.h"
#include "race/ball/RaceFacts.h"
#include "race/ball/player_control.h"

namespace rb {

float player_control_mobile::tiltToVect(float accelerationX) {
  // The gain is negative, so a positive reading steers right: 0.1 gives -0.4, while 0.5 gives -2
  // and is clamped to -1.
  return std::clamp(kTiltGain * accelerationX, -1.0f, 1.0f);
}

void player_control_mobile::awake() {
  registerInstance(*this);
  bind("setEnable", [this] { setEnable(); });
  bind("setDisable", [this] { setDisable(); });
  bindWithArgs("setDelta", [this](const CallArgs& a) { setDelta(static_cast<float>(a.number(0))); });
  bind("startAccelSound", [this] { startAccelSound(); });
  bind("setSpeed", [this] { setSpeed(); });
  bind("soundUpdate", [this] { soundUpdate(); });
}

void player_control_mobile::start() {
  body_ = gameObject().getComponent<Rigidbody>();
  setEnabled(false);
  invoke("setSpeed", 1.0);
}

void player_control_mobile::setSpeed() {
  const int level = race::levelIndex(scene());
  const bool special = race::specialMissionOn(scene());
  // The 6000 remains for level 0 outside a reactive mission; the branches below replace it in the
  // other cases.
  float x = 6000.0f;
  if (level != 0 && !special) x = ballrec::gameNumber(record::kPlayerBall, key::ball::steering);
  else if (race::reactiveMission(scene())) x = 11000.0f;
  else if (level != 0) x = ballrec::gameNumber(record::kFixedBall, key::ball::steering);
  speed = x * ballrec::gameNumber(record::kProfile, key::profile::steeringMultiplier);
}

float player_control_mobile::accelerationX() const {
  const Input* input = engine().services().find<Input>();
  // Without an input service the tilt reads as level, so there is no sideways push.
  return input != nullptr ? input->acceleration().x : 0.0f;
}

void player_control_mobile::fixedUpdate() {
  vect = tiltToVect(accelerationX());
  if (body_ == nullptr) return;
  const glm::vec3 v = body_->velocity();
  movement = glm::vec3(vect * speed, v.y, 0.0f);
  body_->addForce(movement, ForceMode::Force);
}

// Off, it pushes nothing: the last force must not read as if it still acted.
void player_control_mobile::setDisable() {
  setEnabled(false);
  vect = 0.0f;
  movement = glm::vec3(0.0f);
}

void player_control_mobile::startAccelSound() { invokeRepeating("soundUpdate", 0.0, 0.2); }

// A firm tilt counts as steering for the turning sound at the next landing.
void player_control_mobile::soundUpdate() {
  // With the gain of -4, this means a tilt beyond 0.125 either way. setDisable zeroes vect, so the
  // repeating check has no effect while tilt steering is off.
  if (vect < -0.5f || vect > 0.5f) {
    if (player_control* ball = player_control::Instance()) ball->inAir = false;
  }
}

}  // namespace rb
