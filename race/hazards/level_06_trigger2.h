#pragma once
// Trigger 2 of the level_06 rock falls: anything passing it drops rock 3 once the second
// fall runs, or has the second fall drop rock 3 at once (level_06_rocks.secondTrigger); one-shot.
//
// Scene set-up: rocks (the rock falls), col (its trigger zone).
#include "platform/core/Component.h"

namespace rb {

class Collider;
class level_06_rocks;

class level_06_trigger2 : public Component {
  RB_COMPONENT(level_06_trigger2)

 public:
  level_06_rocks* rocks = nullptr;
  Collider* col = nullptr;

  void onTriggerEnter(GameObject& other) override;
};

}  // namespace rb
