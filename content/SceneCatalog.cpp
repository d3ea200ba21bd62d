#include "content/SceneCatalog.h"

#include "content/PagesDemoScene.h"
#include "content/RenderDemoScene.h"
#include "platform/core/Engine.h"

namespace rb {

void registerScenes(Engine& engine) {
  engine.registerScene("pages_demo", buildPagesDemoScene);
  engine.registerScene("render_demo", buildRenderDemoScene);
}

}  // namespace rb
