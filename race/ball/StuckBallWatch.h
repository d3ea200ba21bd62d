#pragma once
// Ends the race of a ball that is stuck for good: wedged against a wall, or stopped dead on
// the track. On the ground, a ball that gains less than the rule's distance along the course
// line in the rule's seconds of game time ends the race as game over (without breaking), the
// way a game-over zone does. Our own addition to the race rules (StuckBallRule).
//
// It watches only a released ball on a course before the finish: not while the ball waits
// for the countdown (kinematic), not while game time stands still (no physics steps), not
// while the ball is in the air (the count holds), and not once the race has ended.
//
// Scene set-up: on the player's ball, beside its Rigidbody; reads the rule from the engine's
// services and the course line from the scene. Without either it watches nothing.
#include <optional>

#include "platform/core/Component.h"
#include "race/ball/CourseLine.h"
#include "race/ball/StuckBallRule.h"

namespace rb {

class Rigidbody;

class StuckBallWatch : public Component {
  RB_COMPONENT(StuckBallWatch)

 public:
  // Game seconds on the ground without progress so far.
  double stillSeconds() const { return stillSeconds_; }
  bool fired() const { return fired_; }

  void start() override;
  void fixedUpdate() override;
  void onCollisionEnter(const Collision& collision) override;
  void onCollisionExit(const Collision& collision) override;

 private:
  bool raceOver() const;
  void fire();

  Rigidbody* body_ = nullptr;
  std::optional<CourseLine> line_;
  StuckBallRule rule_;
  std::optional<float> mark_;  // the progress the ball must pass by the rule's distance
  double stillSeconds_ = 0.0;
  int contacts_ = 0;
  bool done_ = false;
  bool fired_ = false;
};

}  // namespace rb
