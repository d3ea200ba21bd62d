#pragma once
// Turns a pickup about its upright axis, so coins and stars flash as the ball comes at them.
#include "platform/core/Component.h"

namespace rb {

class PickupSpin : public Component {
  RB_COMPONENT(PickupSpin)

 public:
  float degreesPerSecond = 180.0f;

  void update() override;
};

}  // namespace rb
