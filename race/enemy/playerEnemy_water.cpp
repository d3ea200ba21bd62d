/*
 * Passes the enemy ball's contact with water on to two singletons, the particle effects and the
 * enemy sounds, each looked up at the moment of contact and skipped on its own when absent.
 */
#include "race/enemy/playerEnemy_water.h"

#include "platform/core/GameObject.h"
#include "race/enemy/AudioEnemyManager.h"
#include "race/enemy/player_EnemyBoom.h"

namespace rb {

void playerEnemy_water::onTriggerEnter(GameObject& other) {
  if (other.tag() != "water") return;
  if (auto* boom = player_EnemyBoom::Instance()) boom->setWater();
  if (auto* sounds = AudioEnemyManager::Instance()) sounds->playWater();
}

void playerEnemy_water::onTriggerExit(GameObject& other) {
  if (other.tag() != "water") return;
  if (auto* boom = player_EnemyBoom::Instance()) boom->stopWater();
  if (auto* sounds = AudioEnemyManager::Instance()) sounds->stopWater();
}

}  // namespace rb
