/*
 * Turns the first entry into one count on the mission counter and shuts the pickup down. The
 * counter, burst and sound are each skipped when absent, and the pickup is used up all the same.
 */
#include "race/mission/spec_energy_pickup.h"

#include "audio/AudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "race/ball/getItemMove.h"
#include "race/ball/player_boom.h"
#include "race/flow/IngameScores.h"

namespace rb {

// Its frame work waits for nothing: the magnet moves it.
void spec_energy_pickup::start() { setEnabled(false); }

void spec_energy_pickup::onTriggerEnter(GameObject&) {
  // Two guards: the flag also covers a pickup without a collider, which would otherwise count
  // twice.
  if (isUsed || (col != nullptr && !col->enabled())) return;
  if (col != nullptr) col->setEnabled(false);
  if (particle != nullptr) {
    particle->stop();
    particle->clear();
  }
  if (getMove != nullptr) getMove->switchOff();
  if (look != nullptr) look->setActive(false);
  isUsed = true;
  if (IngameScores* counters = IngameScores::Instance()) counters->increaseSpec();
  if (player_boom* boom = player_boom::Instance()) boom->setStar();
  if (AudioManager* audio = AudioManager::Instance()) audio->playItemStar();
}

}  // namespace rb
