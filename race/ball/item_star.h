#pragma once
// A star: picked up by the player's ball it counts in game record 0 "all_stars" and pays
// "ex_stars" x "mul4" experience, once; the enemy ball only gets its sound and burst.
//
// Scene set-up: col (its trigger zone), getMove (its magnet, optional).
#include "platform/core/Component.h"

namespace rb {

class Collider;
class getItemMove;

class item_star : public Component {
  RB_COMPONENT(item_star)

 public:
  Collider* col = nullptr;
  getItemMove* getMove = nullptr;
  bool isUsed = false;

  void onTriggerEnter(GameObject& other) override;
};

}  // namespace rb
