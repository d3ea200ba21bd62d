#pragma once
// The render demo's ball: rolls down the demo course on a weaving line, speeding up to a
// cruising speed; its child "Body" turns to match the distance covered. Starts over at the bottom.
#include "platform/core/Component.h"

namespace rb::demo {

class DemoBallRoller : public Component {
  RB_COMPONENT(DemoBallRoller)

 public:
  float cruiseSpeed = 1400.0f;  // units per second
  float acceleration = 500.0f;  // units per second²

  float speed() const { return speed_; }
  float distance() const { return distance_; }

  void start() override;
  void update() override;

 private:
  void place();
  float distance_ = 300.0f;
  float speed_ = 0.0f;
};

}  // namespace rb::demo
