#pragma once
// The checkpoint: the player's ball passing it tells the race clock (setBreakPointDone); one-shot.
//
// Scene set-up: col (its trigger box).
#include "platform/core/Component.h"

namespace rb {

class Collider;

class break_point : public Component {
  RB_COMPONENT(break_point)

 public:
  Collider* col = nullptr;

  void onTriggerEnter(GameObject& other) override;
};

}  // namespace rb
