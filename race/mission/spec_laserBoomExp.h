#pragma once
// The explosion zone of a laser mine: whatever enters it while it is on breaks the ball.
#include "platform/core/Component.h"

namespace rb {

class spec_laserBoomExp : public Component {
  RB_COMPONENT(spec_laserBoomExp)

 public:
  void onTriggerEnter(GameObject& other) override;
  int hits() const { return hits_; }

 private:
  int hits_ = 0;
};

}  // namespace rb
