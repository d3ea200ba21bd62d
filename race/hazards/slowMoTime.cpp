/*
 * Slows game time through the race camera when the player enters a zone that is still on.
 */
#include "race/hazards/slowMoTime.h"

#include "platform/core/Scene.h"
#include "race/hazards/HazardZone.h"
#include "race/shared/RaceCameraControls.h"

namespace rb {

void slowMoTime::onTriggerEnter(GameObject& other) {
  if (!hazard::isPlayer(other) || !hazard::zoneOn(col)) return;
  // The zone is spent even when the scene has no race camera.
  hazard::switchOff(col);
  if (auto* camera = scene().findComponent<RaceCameraControls>()) camera->setTimeBool(kScale, kRecoverAfter);
}

}  // namespace rb
