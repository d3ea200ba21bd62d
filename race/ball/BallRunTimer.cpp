/*
 * Starts the waiting ball and measures its run in physics ticks. release sets the ball free once
 * and notes the tick; from then on fixedUpdate compares each new position with the course, looking
 * for the finish line and for a fall. The course is read in start, and without one neither result
 * is ever reported.
 */
#include "race/ball/BallRunTimer.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "race/ball/ControlManager.h"
#include "race/ball/CourseLine.h"
#include "race/ball/player_affect.h"
#include "race/ball/player_control.h"

namespace rb {

namespace {
constexpr float kFallDepth = 3000.0f;  // world units below the course's lowest point
}

void BallRunTimer::awake() {
  bind("release", [this] { release(); });
  bind("stopPlayerAffect", [] {
    if (player_affect* push = player_affect::Instance()) push->stopPlayerAffect();
  });
}

void BallRunTimer::start() {
  if (auto line = courseLineOf(scene())) {
    hasCourse_ = true;
    finishZ_ = line->finishZ;
    lowestY_ = line->centre.front().y;
    for (const auto& point : line->centre) lowestY_ = std::min(lowestY_, point.y);
  }
}

void BallRunTimer::release() {
  if (released_) return;
  player_affect* push = player_affect::Instance();
  player_control* ball = player_control::Instance();
  if (push != nullptr) {
    push->setPlayerStart();
    push->setKinematic(false);
  }
  if (ball != nullptr) {
    ball->startSpr();
    ball->enableCart1Spr();
  }
  if (ControlManager* controls = ControlManager::Instance()) {
    controls->menuState(1);
    controls->showAbil();
  }
  invoke("stopPlayerAffect", 1.0);
  released_ = true;
  releaseTick_ = time().fixedTicks();
  if (const Rigidbody* body = gameObject().getComponent<Rigidbody>()) previousZ_ = body->position().z;
  log().info("ball released");
}

double BallRunTimer::runSeconds() const {
  if (!released_) return 0.0;
  return toSeconds(time().fixedTicks() - releaseTick_);
}

// Runs before each step's integration, so the position is the one the last step left.
void BallRunTimer::fixedUpdate() {
  if (!released_ || finished() || !hasCourse_) return;
  const Rigidbody* body = gameObject().getComponent<Rigidbody>();
  if (body == nullptr) return;
  const glm::vec3 p = body->position();
  if (p.z <= finishZ_) {
    // The position belongs to the step before this one, so one step is taken off the clock.
    const double stepEnd = toSeconds(time().fixedTicks() - kFixedStepTicks - releaseTick_);
    const float span = previousZ_ - p.z;
    // From z -98 to -103 with the finish at -100, 2 of 5 units give 0.4, so the crossing lies 0.4
    // of a step after that step began. A ball that did not move counts as crossing at the step's
    // end.
    const double fraction = span > 0.0f ? std::clamp((previousZ_ - finishZ_) / span, 0.0f, 1.0f) : 1.0;
    finishSeconds_ = stepEnd - Time::kFixedDeltaTime + fraction * Time::kFixedDeltaTime;
    log().info("ball crossed the finish line");
  }
  // With a lowest point of -200 the ball has fallen off below -3200.
  if (p.y < lowestY_ - kFallDepth) fellOff_ = true;
  previousZ_ = p.z;
}

}  // namespace rb
