#include "app/GameApp.h"

#include "content/SceneCatalog.h"
#include "race/flow/RaceConsole.h"

namespace rb {

GameApp::GameApp(const CommandLine& options, std::filesystem::path dataDir, std::ostream& out)
    : options_(options), dataDir_(std::move(dataDir)), console_(engine_, out) {
  engine_.log().echoToStderr(options_.quiet);
  engine_.services().provide(uiInput_);
  registerScenes(engine_);
  registerRuntimeVerbs(console_);
  registerRaceVerbs(console_);
}

GameApp::~GameApp() = default;

std::string GameApp::startScene() const {
  if (options_.scene) return *options_.scene;
  for (const char* name : {"start_game", "level_01", "pages_demo"})
    if (engine_.hasScene(name)) return name;
  return {};
}

}  // namespace rb
