#include "content/SceneCatalog.h"

#include "content/LangDemoScene.h"
#include "content/MissionObjects.h"
#include "content/intro/IntroScene.h"
#include "content/CourseBall.h"
#include "content/CourseBuilder.h"
#include "content/HazardObjects.h"
#include "content/PagesDemoScene.h"
#include "content/PickupObjects.h"
#include "content/RenderDemoScene.h"
#include "content/RaceScenes.h"
#include "content/RockSets.h"
#include "content/menu/MenuScene.h"
#include "platform/core/Engine.h"

namespace rb {

void registerScenes(Engine& engine) {
  engine.registerScene("pages_demo", buildPagesDemoScene);
  engine.registerScene("render_demo", buildRenderDemoScene);
  engine.registerScene("lang_demo", buildLangDemoScene);
  engine.registerScene("start_game", buildMenuScene);
  engine.registerScene("intro", buildIntroScene);
  // The race scenes "level_00" ... from data/courses. The ball and the behaviour of placed
  // objects attach through these hooks (see content/CourseBuilder.h).
  registerCourseScenes(engine, gameCourseHooks());
  installRaceScenes(engine);  // after the courses: the record store, race screen and flow
}

std::shared_ptr<const CourseHooks> gameCourseHooks() {
  auto hooks = std::make_shared<CourseHooks>();
  hooks->addBall = attachBallToCourse;
  addPickupKinds(*hooks);
  addMissionKinds(*hooks);
  addHazardKinds(*hooks);
  addRockKinds(*hooks);
  return hooks;
}

}  // namespace rb
