#pragma once
// A protection power-up: the ball's protection activity (5 s x "mul2"), tallied in "pk_gr".
#include "race/ball/PowerUpPickup.h"

namespace rb {

class item_protected : public PowerUpPickup {
  RB_COMPONENT(item_protected)

 public:
  item_protected() : PowerUpPickup(PowerUpKind::Protection) {}
};

}  // namespace rb
