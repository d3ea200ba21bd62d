#include "progression/MapsManager.h"
// Placeholder bodies: the component is being built.
namespace rb {
void MapsManager::selectStage(int) {}
void MapsManager::selectStageFromTasks(int) {}
void MapsManager::selectStageFromTasksColor(int) {}
void MapsManager::unlockLevelStage() {}
int MapsManager::getTask1Level() const { return 99; }
int MapsManager::getTask2EnmLevel() const { return 99; }
int MapsManager::getTask2SpecLevel() const { return 99; }
int MapsManager::getLevelUpdate() const { return 99; }
void MapsManager::updateMapFlow() {}
void MapsManager::showWorldMap() {}
void MapsManager::hideWorldMap() {}
void MapsManager::showWorldMapAction() {}
void MapsManager::hideWorldMapAction() {}
void MapsManager::selectMap(int) {}
void MapsManager::closeMap(int) {}
void MapsManager::loadMap(int) {}
void MapsManager::loadMapEnemy(int) {}
void MapsManager::loadMapSpec(int) {}
void MapsManager::showLeaderboard(int) {}
void MapsManager::setTrailDisable() {}
void MapsManager::awake() { registerInstance(*this); }
}  // namespace rb
