/*
 * Gives the player one coin and then retires the object by closing its zone, hiding its looks,
 * stopping its magnet and setting isUsed. A missing collider counts as an open zone.
 */
#include "race/ball/gold_pickup.h"

#include "audio/AudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "race/ball/PickupRewards.h"
#include "race/ball/getItemMove.h"
#include "race/ball/player_boom.h"
#include "store/RecordKeys.h"

namespace rb {

void gold_pickup::onTriggerEnter(GameObject& other) {
  if (isUsed || (col != nullptr && !col->enabled())) return;
  // Returns before isUsed is set, so the coin stays there for the player after an enemy passes.
  if (pickup::isEnemy(other)) return pickup::enemyPassed(scene(), EnemyPickup::Gold, gameObject().name());
  if (!pickup::isPlayer(other)) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->playGold();
  pickup::count(key::race::gold);
  pickup::showGold(scene());
  if (col != nullptr) col->setEnabled(false);
  pickup::hideLooks(gameObject());
  if (getMove != nullptr) getMove->switchOff();
  isUsed = true;
  if (player_boom* boom = player_boom::Instance()) boom->setGold();
}

}  // namespace rb
