#include "content/SceneCatalog.h"

#include "content/CourseBall.h"
#include "content/CourseBuilder.h"
#include "content/LangDemoScene.h"
#include "content/PagesDemoScene.h"
#include "content/RenderDemoScene.h"
#include "platform/core/Engine.h"
#include "race/ball/RaceLinks.h"
#include "store/RecordStoreScene.h"

namespace rb {

void registerScenes(Engine& engine) {
  engine.registerScene("pages_demo", buildPagesDemoScene);
  engine.registerScene("render_demo", buildRenderDemoScene);
  // Every race scene starts with the record store, before the course is built.
  engine.addSceneSetup([](Scene& scene) {
    if (race::levelIndex(scene.name()) >= 0) addRecordStore(scene);
  });
  // The race scenes "level_00" ... from data/courses. The ball and the behaviour of placed
  // objects attach through these hooks (see content/CourseBuilder.h).
  auto courseHooks = std::make_shared<CourseHooks>();
  courseHooks->addBall = attachBallToCourse;
  registerCourseScenes(engine, courseHooks);
  engine.registerScene("lang_demo", buildLangDemoScene);
}

}  // namespace rb
