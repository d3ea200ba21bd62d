/*
 * Applies a stored push to the ball on each physics step while the component is enabled. The
 * enabled flag is the only switch, and start() clears it, so setPlayerStart must come after
 * start() or the push is turned off again.
 */
#include "race/ball/player_affect.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "race/ball/BallRecords.h"
#include "race/ball/RaceFacts.h"

namespace rb {

void player_affect::awake() {
  registerInstance(*this);
  bind("setPlayerStart", [this] { setPlayerStart(); });
  bind("stopPlayerAffect", [this] { stopPlayerAffect(); });
  bindWithArgs("setKinematic", [this](const CallArgs& a) { setKinematic(a.flag(0)); });
}

void player_affect::start() {
  body_ = gameObject().getComponent<Rigidbody>();
  setEnabled(false);
}

void player_affect::setPlayerStart() {
  setEnabled(false);
  const bool fixedBall = race::levelIndex(scene()) == 0 || race::specialMissionOn(scene());
  const int ballRecord = fixedBall ? record::kFixedBall : record::kPlayerBall;
  // The record holds a positive size, so a stored 500 becomes (0, 0, -500), which points downhill.
  push = glm::vec3(0.0f, 0.0f, -ballrec::gameNumber(ballRecord, key::ball::startPush));
  setEnabled(true);
}

void player_affect::setKinematic(bool kinematic) {
  if (body_ != nullptr) body_->setKinematic(kinematic);
}

void player_affect::fixedUpdate() {
  if (body_ != nullptr) body_->addForce(push, ForceMode::Force);
}

}  // namespace rb
