/*
 * Handles a ball entering a power-up's trigger. An enemy ball gets its effects and leaves the
 * pickup untouched; the player's ball is rewarded, starts the matching effect and uses the pickup
 * up. The kind set at construction selects the sound, tally, enemy effect and ball effect through
 * parallel switches, so a new kind needs a case in each.
 */
#include "race/ball/PowerUpPickup.h"

#include "audio/AudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "race/ball/PickupRewards.h"
#include "race/ball/getItemMove.h"
#include "race/ball/player_jump.h"
#include "race/ball/player_protected.h"
#include "race/ball/player_speed.h"
#include "store/RecordKeys.h"

namespace rb {

PowerUpEffect* powerUpEffect(PowerUpKind kind) {
  switch (kind) {
    case PowerUpKind::Speed: return player_speed::Instance();
    case PowerUpKind::Jump: return player_jump::Instance();
    case PowerUpKind::Protection: return player_protected::Instance();
  }
  return nullptr;
}

void PowerUpPickup::onTriggerEnter(GameObject& other) {
  // A used pickup or one whose collider is off ignores every touch, so the reward is paid once.
  if (isUsed || (col != nullptr && !col->enabled())) return;
  if (pickup::isEnemy(other)) return pickup::enemyPassed(scene(), enemyKind(), gameObject().name());
  if (!pickup::isPlayer(other)) return;
  playSound();
  pickup::count(tallyKey());
  pickup::rewardExperience(scene(), key::race::powerUpExperience);
  // A ball without this effect still gets the tally and the experience.
  if (PowerUpEffect* ball = powerUpEffect(kind_)) ball->setActivity();
  if (getMove != nullptr) getMove->stopMove();
  if (col != nullptr) col->setEnabled(false);
  // Has to run before the beam is switched on below, since it disables the object's renderers,
  // child ones included.
  pickup::hideLooks(gameObject());
  // The highlight beam is the magnet's: it goes on sinking away.
  if (getMove != nullptr && getMove->isHighlight && getMove->mesh_highlight != nullptr)
    getMove->mesh_highlight->setEnabled(true);
  isUsed = true;
}

std::string_view PowerUpPickup::tallyKey() const {
  switch (kind_) {
    case PowerUpKind::Speed: return key::race::speedPowerUps;
    case PowerUpKind::Jump: return key::race::jumpPowerUps;
    case PowerUpKind::Protection: return key::race::protectionPowerUps;
  }
  return key::race::speedPowerUps;
}

EnemyPickup PowerUpPickup::enemyKind() const {
  switch (kind_) {
    case PowerUpKind::Speed: return EnemyPickup::Speed;
    case PowerUpKind::Jump: return EnemyPickup::Jump;
    case PowerUpKind::Protection: return EnemyPickup::Protection;
  }
  return EnemyPickup::Speed;
}

// Without an audio manager the pickup is silent, and the rest of the pickup goes ahead.
void PowerUpPickup::playSound() const {
  AudioManager* audio = AudioManager::Instance();
  if (audio == nullptr) return;
  switch (kind_) {
    case PowerUpKind::Speed: audio->playItemSpeed(); break;
    case PowerUpKind::Jump: audio->playItemJump(); break;
    case PowerUpKind::Protection: audio->playItemProtected(); break;
  }
}

}  // namespace rb
