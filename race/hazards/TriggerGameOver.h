#pragma once
// A game-over zone: the player's ball entering it ends the race as game over without
// breaking (MenuInGame.setGameOver with false), at every entry; the in-race menu makes a
// second game over change nothing. The course builder lays such zones under the whole course.
//
// Scene set-up: on a trigger zone tagged "GameOver".
#include "platform/core/Component.h"

namespace rb {

class TriggerGameOver : public Component {
  RB_COMPONENT(TriggerGameOver)

 public:
  void onTriggerEnter(GameObject& other) override;
};

}  // namespace rb
