#pragma once
// A speed trap: every entry of any object pays game record 0 "ex_trap_speed" experience (no
// booster multiplier) and counts one trap ("trap_speed"); anything leaving it ends the ball's
// start push.
#include "platform/core/Component.h"

namespace rb {

class trap_speed : public Component {
  RB_COMPONENT(trap_speed)

 public:
  void onTriggerEnter(GameObject& other) override;
  void onTriggerExit(GameObject& other) override;
};

}  // namespace rb
