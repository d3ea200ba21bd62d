#pragma once
// The red mine's body: while the mine runs (isRun), the player's ball touching it (or its blast
// sphere) sets the mine off and breaks the ball, unless a protection is on or the ball is
// unbreakable. It breaks the ball at every entry for as long as its zone is on.
//
// Scene set-up: enemyRed (the mine), on a child of the mine with its own zone.
#include "platform/core/Component.h"

namespace rb {

class enemyRed;

class enemyRedCol : public Component {
  RB_COMPONENT(enemyRedCol)

 public:
  enemyRedCol();

  enemyRed* enemyRed_ = nullptr;  // the mine ("enemyRed" in the scene set-up)
  bool isRun = false;

  void setRun() { isRun = true; }
  void onTriggerEnter(GameObject& other) override;
};

}  // namespace rb
