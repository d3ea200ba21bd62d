#include "app/GameApp.h"

#include "content/SceneCatalog.h"
#include "race/flow/RaceConsole.h"
#include "services/ServicesConfig.h"
#include "store/RecordStoreServices.h"
#include "store/StoreConsole.h"

namespace rb {

GameApp::GameApp(const CommandLine& options, std::filesystem::path dataDir, std::ostream& out)
    : options_(options),
      dataDir_(std::move(dataDir)),
      analytics_(dataDir_ / ServicesConfig::game().analyticsFile),
      console_(engine_, out) {
  engine_.log().echoToStderr(options_.quiet);
  engine_.services().provide(uiInput_);
  engine_.services().provide<Analytics>(analytics_);
  engine_.services().provide<GamesService>(gamesService_);
  store_ = std::make_unique<RecordStoreServices>(engine_, dataDir_);
  registerScenes(engine_);
  registerRuntimeVerbs(console_);
  registerRaceVerbs(console_);
  registerStoreVerbs(console_);
}

GameApp::~GameApp() = default;

std::string GameApp::startScene() const {
  if (options_.scene) return *options_.scene;
  for (const char* name : {"start_game", "level_01", "pages_demo"})
    if (engine_.hasScene(name)) return name;
  return {};
}

}  // namespace rb
