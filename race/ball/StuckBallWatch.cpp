#include "race/ball/StuckBallWatch.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "race/ball/RaceFacts.h"
#include "race/ball/player_control.h"
#include "race/shared/RaceMenu.h"

namespace rb {

void StuckBallWatch::start() {
  body_ = gameObject().getComponent<Rigidbody>();
  line_ = courseLineOf(scene());
  const StuckBallRule* rule = engine().services().find<StuckBallRule>();
  if (rule != nullptr) rule_ = *rule;
  if (body_ == nullptr || !line_ || rule == nullptr) setEnabled(false);
}

void StuckBallWatch::onCollisionEnter(const Collision&) { ++contacts_; }

void StuckBallWatch::onCollisionExit(const Collision&) {
  if (contacts_ > 0) --contacts_;
}

// Broken, over by another cause (the position is frozen at the first game over), or past the
// finish line.
bool StuckBallWatch::raceOver() const {
  if (const player_control* ball = player_control::Instance(); ball != nullptr && (ball->isBallBreak || ball->isLastPosition))
    return true;
  return body_->position().z <= line_->finishZ;
}

void StuckBallWatch::fixedUpdate() {
  if (done_) return;
  if (body_->isKinematic()) {  // waiting for the release (or taken out of play at the end)
    mark_.reset();
    stillSeconds_ = 0.0;
    return;
  }
  if (raceOver()) {
    done_ = true;
    stillSeconds_ = 0.0;
    return;
  }
  const float progress = line_->distanceAtZ(body_->position().z);
  if (!mark_ || progress >= *mark_ + rule_.distance) {
    mark_ = progress;
    stillSeconds_ = 0.0;
    return;
  }
  if (contacts_ == 0) return;  // in the air: a long jump neither counts nor resets
  stillSeconds_ += time().fixedDeltaTime();
  if (stillSeconds_ >= rule_.seconds) fire();
}

void StuckBallWatch::fire() {
  done_ = true;
  fired_ = true;
  log().info("race: the ball made no progress for " + std::to_string(static_cast<int>(rule_.seconds)) +
             " s; game over");
  if (auto* menu = scene().findComponent<RaceMenu>()) menu->setGameOver(false);
}

}  // namespace rb
