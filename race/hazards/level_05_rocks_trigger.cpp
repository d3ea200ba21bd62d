/*
 * Forwards the ball's first pass to the slide's counter; the zone is spent even when no slide is
 * set.
 */
#include "race/hazards/level_05_rocks_trigger.h"

#include "race/hazards/HazardZone.h"
#include "race/hazards/level_05_rocks.h"

namespace rb {

void level_05_rocks_trigger::onTriggerEnter(GameObject& other) {
  if (!hazard::isPlayer(other) || !hazard::zoneOn(col)) return;
  hazard::switchOff(col);
  if (rocks != nullptr) rocks->increaseCount();
}

}  // namespace rb
