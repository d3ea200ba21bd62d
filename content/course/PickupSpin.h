#pragma once
// Turns a pickup's look about its upright axis, so coins and stars flash as the ball comes at
// them. It sits on the look, not on the pickup with its trigger: a trigger that turned every frame
// would be placed again in the physics world every step for nothing.
#include "platform/core/Component.h"

namespace rb {

class PickupSpin : public Component {
  RB_COMPONENT(PickupSpin)

 public:
  float degreesPerSecond = 180.0f;

  void update() override;
};

}  // namespace rb
