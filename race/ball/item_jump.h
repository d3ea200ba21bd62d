#pragma once
// A jump power-up: the ball's jump activity (0.35 s x "mul2"), tallied in "pk_ye".
#include "race/ball/PowerUpPickup.h"

namespace rb {

class item_jump : public PowerUpPickup {
  RB_COMPONENT(item_jump)

 public:
  item_jump() : PowerUpPickup(PowerUpKind::Jump) {}
};

}  // namespace rb
