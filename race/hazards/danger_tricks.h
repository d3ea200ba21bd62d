#pragma once
// A trick zone (a jump over a trap): the player's ball entering it the first time pays game
// record 0 "ex_trap_jump" x game record 1 "mul4" experience and counts one trap jump
// ("all_trap_jump"); the zone then switches off. Any entry marks it used ("check" answers 1).
//
// Scene set-up: col (its trigger zone).
#include "platform/core/Component.h"

namespace rb {

class Collider;

class danger_tricks : public Component {
  RB_COMPONENT(danger_tricks)

 public:
  danger_tricks();

  Collider* col = nullptr;
  bool isUsed = false;

  int check() const { return isUsed ? 1 : 0; }
  void onTriggerEnter(GameObject& other) override;
};

}  // namespace rb
