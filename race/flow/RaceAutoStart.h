#pragma once
// Plays the race start the way a player would while the race autoplay is on: taps the ready
// panel's start button once the panel is fully up, and in the training tutorial the description
// panel's button whenever it comes up, until the ball is released, and after it whenever a
// training stop on the course has frozen the game. The steering after the
// release is the autopilot's.
#include "platform/core/Component.h"
#include "race/shared/RaceAutoplaySwitch.h"

namespace rb {

class RaceAutoStart : public Component {
  RB_COMPONENT(RaceAutoStart)

 public:
  void update() override;
  int taps() const { return taps_; }

 private:
  bool tapWhenUp(int page, const char* buttonPath);
  int taps_ = 0;
};

}  // namespace rb
