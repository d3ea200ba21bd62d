#pragma once
// The training course's rocks by the start: anything entering the zone, every time, sends their
// animation the trigger "anim_rock".
//
// Scene set-up: anim (the rocks' animation state machine).
#include "platform/core/Component.h"

namespace rb {

class Animator;

class training_rocks : public Component {
  RB_COMPONENT(training_rocks)

 public:
  Animator* anim = nullptr;

  void onTriggerEnter(GameObject& other) override;
};

}  // namespace rb
