#pragma once
// The race clock's sounds (AudioManager): a medal time passed, the last seconds, time is up.
namespace rb {

class RaceClockSounds {
 public:
  virtual ~RaceClockSounds() = default;
  virtual void playTimeChange() = 0;
  virtual void playTimeLast() = 0;
  virtual void playTimeLeft() = 0;
};

}  // namespace rb
