#include "race/flow/RaceContext.h"

#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "race/flow/MenuInGame.h"
#include "race/shared/RaceQueries.h"
#include "race/flow/ReadyManager.h"

namespace rb::race_context {

int levelIndex(const Component& asker) {
  if (const MenuInGame* menu = MenuInGame::Instance()) return menu->getLevelIndex();
  return MenuInGame::levelIndexOf(asker.scene().name());
}

std::string levelName(const Component& asker) {
  if (const MenuInGame* menu = MenuInGame::Instance()) return menu->getLevelName();
  return asker.scene().name();
}

bool enemyRace(const Component&) {
  const ReadyManager* ready = ReadyManager::Instance();
  return ready != nullptr && ready->getEnmOn();
}

bool specialMission(const Component& asker) {
  const ReadyManager* ready = ReadyManager::Instance();
  return ready != nullptr && !enemyRace(asker) && ready->getSpecOn();
}

int missionType(const Component& asker) {
  if (!specialMission(asker)) return -1;
  const RaceMissionInfo* mission = asker.scene().findComponent<RaceMissionInfo>();
  return mission != nullptr ? mission->currentMission() : -1;
}

int specGoal(const Component& asker) {
  const RaceMissionInfo* mission = asker.scene().findComponent<RaceMissionInfo>();
  return mission != nullptr ? mission->specGoal() : 0;
}

}  // namespace rb::race_context
