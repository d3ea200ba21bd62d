#pragma once
// A show switch: every entry of the player's ball activates obj.
#include "platform/core/Component.h"

namespace rb {

class Trigger_lvl14_2 : public Component {
  RB_COMPONENT(Trigger_lvl14_2)

 public:
  GameObject* obj = nullptr;  // the scene object to show

  void onTriggerEnter(GameObject& other) override;
};

}  // namespace rb
