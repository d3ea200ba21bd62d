#pragma once
// The enemy ball's water sensor: entering a zone tagged "water" starts its splash and its
// water-run sound, leaving one stops both (the sound fades out).
#include "platform/core/Component.h"

namespace rb {

class playerEnemy_water : public Component {
  RB_COMPONENT(playerEnemy_water)

 public:
  void onTriggerEnter(GameObject& other) override;
  void onTriggerExit(GameObject& other) override;
};

}  // namespace rb
