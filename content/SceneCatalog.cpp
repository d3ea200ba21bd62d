#include "content/SceneCatalog.h"

#include "content/LangDemoScene.h"
#include "content/PagesDemoScene.h"
#include "content/RenderDemoScene.h"
#include "content/RaceScenes.h"
#include "platform/core/Engine.h"

namespace rb {

void registerScenes(Engine& engine) {
  engine.registerScene("pages_demo", buildPagesDemoScene);
  engine.registerScene("render_demo", buildRenderDemoScene);
  engine.registerScene("lang_demo", buildLangDemoScene);
  registerRaceScenesWithoutCourse(engine);  // keep last: courses registered above win
}

}  // namespace rb
