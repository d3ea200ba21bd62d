#pragma once
// The ball's water sensor: each water zone it enters slows it with extra drag, splashes and
// sounds until it leaves that zone again.
#include "platform/core/Component.h"

namespace rb {

class player_water : public Component {
  RB_COMPONENT(player_water)

 public:
  int zonesInside() const { return zones_; }

  void onTriggerEnter(GameObject& other) override;
  void onTriggerExit(GameObject& other) override;

 private:
  int zones_ = 0;
};

}  // namespace rb
