#include "race/hazards/enemyRedCol.h"

#include "race/ball/player_control.h"
#include "race/hazards/HazardZone.h"
#include "race/hazards/enemyRed.h"
#include "store/RecordKeys.h"
#include "store/Records.h"

namespace rb {

enemyRedCol::enemyRedCol() { bind("setRun", [this] { setRun(); }); }

void enemyRedCol::onTriggerEnter(GameObject& other) {
  // Only the player's ball sets it off: the course around the path must not.
  if (!isRun || !hazard::isPlayer(other)) return;
  if (enemyRed_ != nullptr) enemyRed_->boom();
  if (Records::getFlag(key::race::protectionOn)) return;
  if (player_control* ball = player_control::Instance()) ball->breakBall();
}

}  // namespace rb
