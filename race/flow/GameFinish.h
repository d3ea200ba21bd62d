#pragma once
// The finish line: a trigger zone. The player's ball ("Player") ends the race through
// GameScores.setFinish and switches the zone off; the enemy ball ("Enemy") is noted as
// finished and its trail stops.
//
// Scene set-up: on the finish object, with a trigger collider.
#include "platform/core/Component.h"

namespace rb {

class GameFinish : public Component {
  RB_COMPONENT(GameFinish)

 public:
  void onTriggerEnter(GameObject& other) override;
  bool playerPassed() const { return playerPassed_; }

 private:
  bool playerPassed_ = false;
};

}  // namespace rb
