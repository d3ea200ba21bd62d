/*
 * Pays the player for a star once: the count goes up, experience is granted, and the star is
 * closed, hidden and marked used.
 */
#include "race/ball/item_star.h"

#include "audio/AudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "race/ball/PickupRewards.h"
#include "race/ball/getItemMove.h"
#include "race/ball/player_boom.h"
#include "store/RecordKeys.h"

namespace rb {

void item_star::onTriggerEnter(GameObject& other) {
  if (isUsed || (col != nullptr && !col->enabled())) return;
  // An enemy leaves the star unused, so the player can still collect it afterwards.
  if (pickup::isEnemy(other)) return pickup::enemyPassed(scene(), EnemyPickup::Star, gameObject().name());
  if (!pickup::isPlayer(other)) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->playItemStar();
  pickup::count(key::race::stars);
  pickup::rewardExperience(scene(), key::race::starExperience);
  if (col != nullptr) col->setEnabled(false);
  pickup::hideLooks(gameObject());
  if (getMove != nullptr) getMove->switchOff();
  // Together with the closed collider this blocks a second payment.
  isUsed = true;
  if (player_boom* boom = player_boom::Instance()) boom->setStar();
}

}  // namespace rb
