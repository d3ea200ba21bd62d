#pragma once
// The player's ball on the menu's title view: at the scene start it takes the look of the
// ball in use (game record 6 "pl_ball1", read after the record store gave the player's ball
// back from a race with the fixed one); the ball page changes it afterwards.
#include "platform/core/Component.h"

namespace rb {

class MeshRenderer;

class MenuBallDisplay : public Component {
  RB_COMPONENT(MenuBallDisplay)

 public:
  MeshRenderer* body = nullptr;

  // The record of the ball shown at the start.
  int shownRecord() const { return shown_; }

  void start() override;

 private:
  int shown_ = 0;
};

}  // namespace rb
