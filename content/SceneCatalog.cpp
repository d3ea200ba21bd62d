#include "content/SceneCatalog.h"

#include "content/LangDemoScene.h"
#include "content/MissionObjects.h"
#include "content/intro/IntroScene.h"
#include "content/CourseBall.h"
#include "content/CourseBuilder.h"
#include "content/PagesDemoScene.h"
#include "content/PickupObjects.h"
#include "content/RenderDemoScene.h"
#include "content/RaceScenes.h"
#include "content/menu/MenuScene.h"
#include "platform/core/Engine.h"

namespace rb {

std::shared_ptr<const CourseHooks> registerScenes(Engine& engine) {
  engine.registerScene("pages_demo", buildPagesDemoScene);
  engine.registerScene("render_demo", buildRenderDemoScene);
  engine.registerScene("lang_demo", buildLangDemoScene);
  engine.registerScene("start_game", buildMenuScene);
  engine.registerScene("intro", buildIntroScene);
  // The race scenes "level_00" ... from data/courses. The ball and the behaviour of placed
  // objects attach through these hooks (see content/CourseBuilder.h).
  auto courseHooks = std::make_shared<CourseHooks>();
  courseHooks->addBall = attachBallToCourse;
  addPickupKinds(*courseHooks);
  addMissionKinds(*courseHooks);
  registerCourseScenes(engine, courseHooks);
  installRaceScenes(engine);  // after the courses: the record store, race screen and flow
  return courseHooks;
}

}  // namespace rb
