#pragma once
// A speed power-up: the ball's speed activity (2 s x "mul2"), tallied in "pk_bl".
#include "race/ball/PowerUpPickup.h"

namespace rb {

class item_speed : public PowerUpPickup {
  RB_COMPONENT(item_speed)

 public:
  item_speed() : PowerUpPickup(PowerUpKind::Speed) {}
};

}  // namespace rb
