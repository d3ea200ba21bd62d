#include "content/RaceScenes.h"

#include "content/RaceScreen.h"
#include "platform/core/Engine.h"
#include "race/flow/MenuInGame.h"
#include "race/flow/ReadyManager.h"
#include "store/RecordStoreScene.h"
#include "store/SavingManager.h"

namespace rb {

namespace {

bool isRaceScene(const Scene& scene) {
  const std::string& name = scene.name();
  return name.size() == 8 && name.starts_with("level_") && name == "level_" + MenuInGame::getDoubleInt(MenuInGame::levelIndexOf(name));
}

}  // namespace

void installRaceScenes(Engine& engine) {
  engine.addSceneSetup([](Scene& scene) {
    if (isRaceScene(scene) && scene.findComponent<SavingManager>() == nullptr) addRecordStore(scene);
  });
  engine.addSceneFinish([](Scene& scene) {
    if (isRaceScene(scene) && scene.findComponent<ReadyManager>() == nullptr) buildRaceScreen(scene);
  });
  for (int level = 0; level <= 19; ++level) {
    const std::string name = "level_" + MenuInGame::getDoubleInt(level);
    if (!engine.hasScene(name)) engine.registerScene(name, [](Scene&) {});
  }
}

}  // namespace rb
