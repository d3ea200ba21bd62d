/*
 * Pays experience and counts a trap on entry, then ends the ball's push on exit.
 */
#include "race/hazards/trap_speed.h"

#include "race/ball/player_affect.h"
#include "race/hazards/HazardZone.h"
#include "store/RecordKeys.h"
#include "store/Records.h"

namespace rb {

void trap_speed::onTriggerEnter(GameObject& /*other*/) {
  // Read at each entry, so a changed record applies from the next one.
  hazard::payExperience(scene(), Records::getInt(key::race::speedTrapExperience));
  hazard::countUp(key::race::speedTraps);
}

void trap_speed::onTriggerExit(GameObject& /*other*/) {
  if (player_affect* affect = player_affect::Instance()) affect->stopPlayerAffect();
}

}  // namespace rb
