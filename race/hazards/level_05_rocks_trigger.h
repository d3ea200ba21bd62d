#pragma once
// A course trigger of the level_05 rock slide: the player's ball passing it advances the slide
// (level_05_rocks.increaseCount); one-shot.
//
// Scene set-up: rocks (the slide), col (its trigger zone).
#include "platform/core/Component.h"

namespace rb {

class Collider;
class level_05_rocks;

class level_05_rocks_trigger : public Component {
  RB_COMPONENT(level_05_rocks_trigger)

 public:
  level_05_rocks* rocks = nullptr;
  Collider* col = nullptr;

  void onTriggerEnter(GameObject& other) override;
};

}  // namespace rb
