#pragma once
// Trigger 1 of the level_06 rock falls: anything passing it drops the next rock
// (level_06_rocks.increaseCount); one-shot. The rocks switch it off at race time 55 s.
//
// Scene set-up: rocks (the rock falls), col (its trigger zone).
#include "platform/core/Component.h"

namespace rb {

class Collider;
class level_06_rocks;

class level_06_trigger1 : public Component {
  RB_COMPONENT(level_06_trigger1)

 public:
  level_06_rocks* rocks = nullptr;
  Collider* col = nullptr;

  void onTriggerEnter(GameObject& other) override;
};

}  // namespace rb
