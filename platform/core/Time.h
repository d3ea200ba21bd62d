#pragma once
// The engine clock. Scaled time stretches with the global time scale (0 freezes it); real time
// never stops. Inside a physics step, time() and deltaTime() report the step's fixed time.
#include "platform/core/Ticks.h"

namespace rb {

class Time {
 public:
  static constexpr double kFixedDeltaTime = toSeconds(kFixedStepTicks);  // 0.02 s

  double time() const { return toSeconds(inFixedStep_ ? fixedTicks_ : scaledTicks_); }
  double deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : toSeconds(scaledDelta_); }
  double unscaledDeltaTime() const { return toSeconds(realDelta_); }
  double realtimeSinceStartup() const { return toSeconds(realTicks_); }
  double timeSinceLevelLoad() const { return toSeconds(now() - sceneLoadTicks_); }
  double fixedDeltaTime() const { return kFixedDeltaTime; }

  double timeScale() const { return timeScale_; }
  // From 0 (frozen) to kMaxTimeScale; anything else (NaN too) is held at the nearest bound.
  static constexpr double kMaxTimeScale = 100;
  void setTimeScale(double scale) { timeScale_ = scale > 0 ? (scale < kMaxTimeScale ? scale : kMaxTimeScale) : 0; }

  // Exact tick values, for schedulers and tests.
  Ticks now() const { return inFixedStep_ ? fixedTicks_ : scaledTicks_; }
  Ticks frameTicks() const { return scaledTicks_; }
  Ticks fixedTicks() const { return fixedTicks_; }
  Ticks realTicks() const { return realTicks_; }
  long long frameCount() const { return frameCount_; }

 private:
  friend class Engine;
  Ticks scaledTicks_ = 0;
  Ticks fixedTicks_ = 0;
  Ticks realTicks_ = 0;
  Ticks scaledDelta_ = 0;
  Ticks realDelta_ = 0;
  Ticks sceneLoadTicks_ = 0;
  double timeScale_ = 1.0;
  bool inFixedStep_ = false;
  long long frameCount_ = 0;
};

}  // namespace rb
