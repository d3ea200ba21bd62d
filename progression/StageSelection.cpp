/*
 * Hands the arrow's stage_index to the shared MapsManager on a tap, which without one does
 * nothing.
 */
#include "progression/StageSelection.h"

#include "progression/MapsManager.h"

namespace rb {

StageSelection::StageSelection() {
  bind("onTap", [this] { onTap(); });
}

void StageSelection::onTap() {
  if (MapsManager* maps = MapsManager::Instance()) maps->selectStage(stage_index);
}

}  // namespace rb
