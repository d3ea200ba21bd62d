#pragma once
// A hide switch: every entry of the player's ball deactivates obj.
#include "platform/core/Component.h"

namespace rb {

class Trigger_lvl14_1 : public Component {
  RB_COMPONENT(Trigger_lvl14_1)

 public:
  GameObject* obj = nullptr;  // the scene object to hide

  void onTriggerEnter(GameObject& other) override;
};

}  // namespace rb
