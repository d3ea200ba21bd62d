#pragma once
// A grass zone that stops the run to explain itself: the player's ball entering it shows the
// description panel with the placeholder text "bla-bla" and freezes game time; one-shot. The
// panel's button continues the run.
//
// Scene set-up: col (its trigger zone).
#include "platform/core/Component.h"

namespace rb {

class Collider;

class trigger_grass : public Component {
  RB_COMPONENT(trigger_grass)

 public:
  Collider* col = nullptr;

  void onTriggerEnter(GameObject& other) override;
};

}  // namespace rb
