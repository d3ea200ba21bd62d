/*
 * Hands the marker's map_index to the shared MapsManager on a tap, which without one does nothing.
 */
#include "progression/StageMapSelection.h"

#include "progression/MapsManager.h"

namespace rb {

StageMapSelection::StageMapSelection() {
  bind("onTap", [this] { onTap(); });
}

void StageMapSelection::onTap() {
  if (MapsManager* maps = MapsManager::Instance()) maps->selectMap(map_index);
}

}  // namespace rb
