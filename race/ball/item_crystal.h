#pragma once
// A crystal: anything reaching its zone takes it (the scene's layers decide what can); game
// time runs at a quarter for a moment and recovers after 0.25 s, with the artifact's sound and
// the crystal burst.
//
// Scene set-up: col (its zone), getMove (optional).
#include "platform/core/Component.h"

namespace rb {

class Collider;
class getItemMove;

class item_crystal : public Component {
  RB_COMPONENT(item_crystal)

 public:
  static constexpr float kSlowScale = 0.25f;
  static constexpr float kRecoverAfter = 0.25f;

  Collider* col = nullptr;
  getItemMove* getMove = nullptr;
  bool isUsed = false;

  void onTriggerEnter(GameObject& other) override;
};

}  // namespace rb
