/*
 * Hooks the race into scene loading. A setup callback gives a race scene its record store, and a
 * finish callback then adds the mission, screen, placed-object components, finale, ghost and enemy
 * ball. Both filter on the scene's name. The steps find each other's work by searching the scene,
 * so their order matters, and a component that is already there makes its step skip.
 */
#include "content/RaceScenes.h"

#include <map>
#include <string>

#include "content/EnemyBallContent.h"
#include "content/GhostRunContent.h"
#include "content/MissionObjects.h"
#include "content/RaceScreen.h"
#include "content/finale/LastScene.h"
#include "content/course/CourseScene.h"
#include "platform/physics/Collider.h"
#include "race/flow/GameFinish.h"
#include "race/flow/GameFinishFinal.h"
#include "race/hazards/TriggerGameOver.h"
#include "race/flow/HelpInfo.h"
#include "platform/core/Engine.h"
#include "race/flow/MenuInGame.h"
#include "race/flow/ReadyManager.h"
#include "store/RecordStoreScene.h"
#include "store/SavingManager.h"

namespace rb {

namespace {

// The race flow's side of the course's placed objects: the finish line ends the race (the last
// level's, marked "final", with the cut-scene and credits), the game-over zones under the
// course end it as lost, hint zones show their hint.
void addFinish(GameObject& line, const CoursePlaced* placed) {
  // A line that already carries either finish component keeps it, so the two kinds never end up on
  // one object.
  if (line.getComponent<GameFinish>() != nullptr || line.getComponent<GameFinishFinal>() != nullptr) return;
  // A tagged line without placed data, or without a "final" entry, gets the ordinary finish.
  if (placed != nullptr && placed->placed.params.value("final", false))
    line.addComponent<GameFinishFinal>();
  else
    line.addComponent<GameFinish>();
}

void wireCourseObjects(Scene& scene) {
  const std::map<std::string, HelpInfo::helpType, std::less<>> hints = {
      {"magnet", HelpInfo::helpType::magnit},     {"magnet_spec", HelpInfo::helpType::magnit_spec},
      {"jump", HelpInfo::helpType::jump},         {"water", HelpInfo::helpType::water},
      {"bombs", HelpInfo::helpType::bombs},       {"teleport", HelpInfo::helpType::teleport},
      {"collect", HelpInfo::helpType::collect},   {"laser", HelpInfo::helpType::laserBoom},
      {"artifact", HelpInfo::helpType::artifacts}, {"activity", HelpInfo::helpType::activity}};
  scene.forEachObject([&](GameObject& object) {
    const auto* placed = object.getComponent<CoursePlaced>();
    if (object.tag() == "Finish") addFinish(object, placed);
    if (object.tag() == "GameOver" && object.getComponent<TriggerGameOver>() == nullptr) object.addComponent<TriggerGameOver>();
    // The tag checks above come before this return because a finish or game-over object need not
    // have placed data.
    if (placed == nullptr || placed->placed.kind != "hint_zone" || object.getComponent<HelpInfo>() != nullptr) return;
    const std::string hint = placed->placed.params.value("hint", std::string());
    const auto type = hints.find(hint);
    // An unknown hint costs only this zone its HelpInfo: the return leaves the lambda, and the
    // walk goes on with the next object.
    if (type == hints.end()) {
      scene.engine().log().warning("course " + scene.name() + ": hint zone " + object.name() + " has no known hint \"" + hint + "\"");
      return;
    }
    auto& help = object.addComponent<HelpInfo>(type->second);
    help.col = object.getComponent<Collider>();
  });
}

// The last level's finish gets its cut-scene and credits.
void addLastScene(Scene& scene) {
  auto* finale = scene.findComponent<GameFinishFinal>();
  const CourseScene* course = CourseScene::of(scene);
  if (finale != nullptr && course != nullptr && finale->lastScene == nullptr) buildLastScene(*finale, *course);
}

bool isRaceScene(const Scene& scene) {
  const std::string& name = scene.name();
  // The cheap size and prefix tests run first, so levelIndexOf only sees names of the right shape.
  // The name must then survive the round trip through its index: "level_07" has to be rebuilt as
  // "level_07".
  return name.size() == 8 && name.starts_with("level_") && name == "level_" + MenuInGame::getDoubleInt(MenuInGame::levelIndexOf(name));
}

}  // namespace

void installRaceScenes(Engine& engine) {
  engine.addSceneSetup([](Scene& scene) {
    if (isRaceScene(scene) && scene.findComponent<SavingManager>() == nullptr) addRecordStore(scene);
  });
  engine.addSceneFinish([](Scene& scene) {
    // buildRaceScreen adds a ReadyManager, so finding one means the screen is already built.
    if (!isRaceScene(scene) || scene.findComponent<ReadyManager>() != nullptr) return;
    addSpecialMission(scene);  // before the race screen: the start sequence asks it at the scene start
    buildRaceScreen(scene);
    wireCourseObjects(scene);
    // Needs the GameFinishFinal that wireCourseObjects has just attached.
    addLastScene(scene);
    addGhostRun(scene);
    addEnemyBall(scene);
  });
  for (int level = 0; level <= 19; ++level) {
    const std::string name = "level_" + MenuInGame::getDoubleInt(level);
    // The empty builder is enough here, as the two callbacks above supply the race content.
    if (!engine.hasScene(name)) engine.registerScene(name, [](Scene&) {});
  }
}

}  // namespace rb
