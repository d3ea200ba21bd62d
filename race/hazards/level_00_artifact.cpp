/*
 * Adds three steps to the shared stop zone: a start check against the stored artifact record, a
 * camera damping change after the view, and the speed help turned off before the switch.
 */
#include "race/hazards/level_00_artifact.h"

#include "race/ball/CameraFollow.h"
#include "race/flow/ReadyManager.h"
#include "race/hazards/HazardZone.h"
#include "store/RecordKeys.h"
#include "store/Records.h"

namespace rb {

void level_00_artifact::start() {
  // The record is compared as text, so anything but exactly "0" counts as collected.
  if (Records::getText(key::level::artifact.of(0)) != "0") hazard::switchOff(col);
}

void level_00_artifact::afterView() {
  if (CameraFollow* camera = CameraFollow::Instance()) camera->setStartCamDamp(kStartCamDamp);
}

void level_00_artifact::beforeSwitch() {
  if (ReadyManager* ready = ReadyManager::Instance()) ready->setSpeedHelp(false);
}

}  // namespace rb
