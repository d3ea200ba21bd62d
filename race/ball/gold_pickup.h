#pragma once
// A gold coin: the player's ball picks it up (game record 0 "gold" + 1, the coin pop-up and the
// HUD's counter, the coin sound and burst); the enemy ball only gets its sound and burst.
//
// Scene set-up: col (its trigger zone), getMove (the magnet drawing it, optional); its looks are
// the renderers on its object and children.
#include "platform/core/Component.h"

namespace rb {

class Collider;
class getItemMove;

class gold_pickup : public Component {
  RB_COMPONENT(gold_pickup)

 public:
  Collider* col = nullptr;
  getItemMove* getMove = nullptr;
  bool isUsed = false;

  void onTriggerEnter(GameObject& other) override;
};

}  // namespace rb
