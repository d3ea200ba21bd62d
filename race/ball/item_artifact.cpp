/*
 * Hands out the level's artifact once per race and removes it early if the stored level record
 * says it was collected before. The pickup records the taking first, then retires the object and
 * sets off the effects, skipping each manager that is absent.
 */
#include "race/ball/item_artifact.h"

#include "audio/AudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "race/ball/BallRecords.h"
#include "race/ball/CameraFollow.h"
#include "race/ball/ControlManager.h"
#include "race/ball/PickupRewards.h"
#include "race/ball/RaceFacts.h"
#include "race/ball/getItemMove.h"
#include "race/ball/player_boom.h"
#include "store/RecordKeys.h"

namespace rb {

namespace {
}

item_artifact::item_artifact() {
  bind("getStatus", [this] { getStatus(); });
}

void item_artifact::start() {
  setEnabled(false);
  // The name must match the one bound in the constructor.
  invoke("getStatus", kStatusDelay);
}

void item_artifact::getStatus() {
  const int level = race::levelIndex(scene());
  // Any stored value except "0" counts as collected; outside a numbered level the artifact stays.
  if (level < 0 || ballrec::game(record::level(level), key::level::artifact) == "0") return;
  if (col != nullptr) col->setEnabled(false);
  if (col_parent != nullptr) col_parent->setEnabled(false);
  pickup::hideLooks(gameObject());
  gameObject().setActive(false);
}

void item_artifact::onTriggerEnter(GameObject& /*other*/) {
  if (isUsed || (col != nullptr && !col->enabled())) return;
  // Set before anything else, so a second object entering the zone gets nothing.
  isUsed = true;
  ballrec::setGame(record::kRace, key::race::artifactTaken, "1");
  if (AudioManager* audio = AudioManager::Instance()) audio->playItemArtifact();
  if (col != nullptr) col->setEnabled(false);
  pickup::hideLooks(gameObject());
  if (getMove != nullptr) getMove->switchOff();
  if (player_boom* boom = player_boom::Instance()) boom->setArtifact();
  if (particle_idle != nullptr) {
    // Clearing removes the glow's live particles at once instead of letting them fade out.
    particle_idle->stop(true, StopBehavior::StopEmittingAndClear);
    particle_idle->clear(true);
  }
  if (ControlManager* controls = ControlManager::Instance()) {
    controls->showAbil();
    controls->showMenu();
  }
  if (CameraFollow* camera = CameraFollow::Instance()) camera->setFov(kPickupFov);
}

}  // namespace rb
