/*
 * Passes its first entry on to the rock falls, where the order against the second fall decides
 * what drops.
 */
#include "race/hazards/level_06_trigger2.h"

#include "race/hazards/HazardZone.h"
#include "race/hazards/level_06_rocks.h"

namespace rb {

void level_06_trigger2::onTriggerEnter(GameObject& /*other*/) {
  if (!hazard::zoneOn(col)) return;
  hazard::switchOff(col);
  if (rocks != nullptr) rocks->secondTrigger();
}

}  // namespace rb
