/*
 * Slows game time briefly when anything enters the crystal's zone, and retires the crystal so that
 * it works once. Without a camera the crystal is still used up, but time keeps its pace.
 */
#include "race/ball/item_crystal.h"

#include "audio/AudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "race/ball/CameraFollow.h"
#include "race/ball/PickupRewards.h"
#include "race/ball/getItemMove.h"
#include "race/ball/player_boom.h"

namespace rb {

void item_crystal::onTriggerEnter(GameObject& /*other*/) {
  if (isUsed || (col != nullptr && !col->enabled())) return;
  isUsed = true;
  if (AudioManager* audio = AudioManager::Instance()) audio->playItemArtifact();
  if (col != nullptr) col->setEnabled(false);
  pickup::hideLooks(gameObject());
  if (getMove != nullptr) getMove->switchOff();
  if (player_boom* boom = player_boom::Instance()) boom->setCrystal();
  // The camera runs the slowdown: scale 0.25, recovering after 0.25.
  if (CameraFollow* camera = CameraFollow::Instance()) camera->setTimeBool(kSlowScale, kRecoverAfter);
}

}  // namespace rb
