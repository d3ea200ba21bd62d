#pragma once
// Releases the waiting ball and times its run from the release to the finish line, to the
// hundredth of a physics step (the crossing is interpolated within the step). Used by the
// console's "release-ball", autoplay runs and the benchmarks; the race clock is separate.
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Ticks.h"

namespace rb {

class BallRunTimer : public Component {
  RB_COMPONENT(BallRunTimer)

 public:
  // What the start sequence does when the countdown ends: the start push for 1 s, the ball
  // no longer kinematic, its effects on.
  void release();

  bool released() const { return released_; }
  bool finished() const { return finishSeconds_.has_value(); }
  // Seconds from the release to the finish line.
  std::optional<double> finishSeconds() const { return finishSeconds_; }
  // Seconds since the release (physics steps), 0 before it.
  double runSeconds() const;
  // The ball left the course: it is this far below the lowest point of the course line.
  bool fellOff() const { return fellOff_; }

  void awake() override;
  void start() override;
  void fixedUpdate() override;

 private:
  Ticks releaseTick_ = 0;
  bool released_ = false;
  bool fellOff_ = false;
  float finishZ_ = 0.0f;
  float lowestY_ = 0.0f;
  bool hasCourse_ = false;
  float previousZ_ = 0.0f;
  std::optional<double> finishSeconds_;
};

}  // namespace rb
