#include "content/RaceScenes.h"

#include "content/RaceScreen.h"
#include "platform/core/Engine.h"
#include "race/flow/MenuInGame.h"
#include "store/RecordStoreScene.h"

namespace rb {

void registerRaceScenesWithoutCourse(Engine& engine) {
  for (int level = 0; level <= 19; ++level) {
    const std::string name = "level_" + MenuInGame::getDoubleInt(level);
    if (!engine.hasScene(name)) engine.registerScene(name, [](Scene& scene) {
        addRecordStore(scene);
        buildRaceScreen(scene);
      });
  }
}

}  // namespace rb
