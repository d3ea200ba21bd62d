/*
 * Shows a panel and stops game time when the player enters a zone that is still on.
 */
#include "race/hazards/trigger_grass.h"

#include "platform/core/Time.h"
#include "race/flow/ReadyManager.h"
#include "race/hazards/HazardZone.h"

namespace rb {

void trigger_grass::onTriggerEnter(GameObject& other) {
  if (!hazard::isPlayer(other) || !hazard::zoneOn(col)) return;
  if (ReadyManager* ready = ReadyManager::Instance()) {
    ready->updateText("bla-bla", "bla-bla");
    ready->showDesc();
  }
  time().setTimeScale(0.0);
  // Keeps the zone from stopping the run again once time resumes.
  hazard::switchOff(col);
}

}  // namespace rb
