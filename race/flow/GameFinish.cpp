#include "race/flow/GameFinish.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "race/flow/GameScores.h"
#include "race/shared/EnemyTrail.h"

namespace rb {

void GameFinish::onTriggerEnter(GameObject& other) {
  GameScores* scores = GameScores::Instance();
  if (other.tag() == "Player") {
    // Trigger events keep coming while a component is off: the flag makes the zone fire once.
    if (playerPassed_) return;
    playerPassed_ = true;
    if (auto* zone = gameObject().getComponent<Collider>()) zone->setEnabled(false);
    setEnabled(false);
    if (scores != nullptr) scores->setFinish();
  } else if (other.tag() == "Enemy") {
    if (scores != nullptr) scores->setFinishEnemy();
    if (auto* trail = scene().findComponent<EnemyTrail>()) trail->stopSpr();
  }
}

}  // namespace rb
