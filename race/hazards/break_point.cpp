/*
 * Reports the ball's first pass to the race clock, with the zone's own on/off state as the
 * one-shot memory.
 */
#include "race/hazards/break_point.h"

#include "race/flow/GameTimer.h"
#include "race/hazards/HazardZone.h"

namespace rb {

void break_point::onTriggerEnter(GameObject& other) {
  if (!hazard::isPlayer(other) || !hazard::zoneOn(col)) return;
  hazard::switchOff(col);
  if (GameTimer* timer = GameTimer::Instance()) timer->setBreakPointDone();
}

}  // namespace rb
