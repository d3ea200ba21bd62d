#include "app/GameApp.h"

#include "content/CourseConsole.h"
#include "content/SceneCatalog.h"
#include "platform/physics/PhysicsConsole.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/FrustumVisibility.h"

namespace rb {

GameApp::GameApp(const CommandLine& options, std::filesystem::path dataDir, std::ostream& out)
    : options_(options), dataDir_(std::move(dataDir)), console_(engine_, out) {
  engine_.log().echoToStderr(options_.quiet);
  engine_.services().provide(uiInput_);
  worldScale_ = WorldScale::load(WorldScale::defaultFile());
  engine_.services().provide(worldScale_);
  installPhysics(engine_);
  installFrustumVisibility(engine_);
  registerScenes(engine_);
  registerRuntimeVerbs(console_);
  registerPhysicsConsole(console_);
  registerCourseConsole(console_);
}

GameApp::~GameApp() = default;

std::string GameApp::startScene() const {
  if (options_.scene) return *options_.scene;
  for (const char* name : {"start_game", "level_01", "pages_demo"})
    if (engine_.hasScene(name)) return name;
  return {};
}

}  // namespace rb
