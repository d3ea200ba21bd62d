/*
 * Answers questions about the current race from the scene's singletons, falling back to the
 * asker's scene name for the level when there is no menu. The mission answers build on
 * specialMission, which gives way to an enemy race, so they agree when both modes are set.
 */
#include "race/flow/RaceContext.h"

#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "race/ball/RaceFacts.h"
#include "race/flow/MenuInGame.h"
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
  // -1 keeps "no mission" apart from kind 0, which is a real mission.
  if (!specialMission(asker)) return -1;
  return race::missionType(asker.scene());
}

// Not gated by specialMission, unlike its neighbours; a caller that depends on the race mode has
// to test it separately.
int specGoal(const Component& asker) { return race::specGoal(asker.scene()); }

bool missionMissing(const Component& asker) { return specialMission(asker) && race::missionMissing(asker.scene()); }

}  // namespace rb::race_context
