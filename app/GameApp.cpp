/*
 * Builds the running game from the parsed command line and the data folder, and takes it down
 * again. The constructor provides services to the engine, where other code finds them by type, and
 * registers the console's verbs. Its order matters: the platform, the desktop settings and the
 * skill must exist before the steps that use them. The destructor writes out the analytics while
 * the store still exists, and startScene names the scene to open first.
 */
#include "app/GameApp.h"

#include "content/CourseConsole.h"
#include "content/SceneCatalog.h"
#include "platform/core/DataRoot.h"
#include "services/ServicesConfig.h"
#include "race/ball/AutopilotSkill.h"
#include "race/ball/BallConsole.h"
#include "race/ball/PickupConsole.h"
#include "race/ghost/GhostConsole.h"
#include "race/mission/MissionConsole.h"
#include "race/enemy/EnemyConsole.h"
#include "race/hazards/HazardConsole.h"
#include "race/ball/CameraConsole.h"
#include "services/LocalGamesService.h"
#include "services/ServicesConsole.h"
#include "services/DeviceServices.h"
#include "services/DeviceServicesConsole.h"
#include "race/flow/RaceConsole.h"
#include "store/RecordStoreServices.h"
#include "store/StoreConsole.h"
#include "localization/LangVerbs.h"
#include "menu/DesktopPrefs.h"
#include "menu/MenuConsole.h"
#include "localization/LocalizationSetup.h"
#include "platform/verbs/ColliderTapsConsole.h"
#include "platform/verbs/PhysicsConsole.h"
#include "platform/verbs/RuntimeVerbs.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/UiNavigation.h"
#include "platform/ui/ColliderTaps.h"

#include <random>
#include <stdexcept>

#include "platform/window/WindowSize.h"

namespace rb {

namespace {

// The games service's database: in --cloud-dir when given (shared by the data folders that
// name it), else in the data folder.
std::unique_ptr<GamesService> makeLocalGamesService(const CommandLine& options, const std::filesystem::path& dataDir,
                                                    Log& log) {
  // Read from the words kept in `extra`; without the option the database sits beside the player's
  // progress.
  const auto cloud = options.value("--cloud-dir");
  const std::filesystem::path folder = cloud ? std::filesystem::path(*cloud) : dataDir;
  // With an error_code a failure doesn't throw here, and a folder that already exists is no error.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const ServicesConfig& config = ServicesConfig::game();
  // The set drops boards listed twice, and std::less<> allows lookups by string_view without
  // building a string.
  std::set<std::string, std::less<>> timeBoards(config.levelTimeLeaderboards.begin(),
                                                config.levelTimeLeaderboards.end());
  // An empty default means there is none; without this test the empty name would count as a board.
  if (!config.levelTimeLeaderboardDefault.empty()) timeBoards.insert(config.levelTimeLeaderboardDefault);
  return std::make_unique<LocalGamesService>(folder / LocalGamesService::kFileName, log, std::move(timeBoards),
                                             config.playerName);
}

}  // namespace

// `dataDir` is moved from at once, so everything after it uses dataDir_. Members are initialized
// in the order the class declares them, so dataDir_ has to be declared before analytics_, which
// builds its path from it.
GameApp::GameApp(const CommandLine& options, std::filesystem::path dataDir, std::ostream& out)
    : options_(options),
      dataDir_(std::move(dataDir)),
      analytics_(dataDir_ / ServicesConfig::game().analyticsFile),
      console_(engine_, out) {
  engine_.log().echoToStderr(options_.quiet);
  // A player sees the ready panel from another angle each race; headless and scripted runs repeat.
  if (!options_.headless && !options_.script && !options_.benchmark) engine_.setRandomSeed(std::random_device{}());
  engine_.services().provide(uiInput_);
  engine_.services().provide<Analytics>(analytics_);
  gamesService_ = makeLocalGamesService(options_, dataDir_, engine_.log());
  engine_.services().provide<GamesService>(*gamesService_);
  raceAutoplay_.on = options_.has("--autoplay");
  engine_.services().provide(raceAutoplay_);
  // The keepUnder callback below looks PrefsStore up on each call instead of holding a pointer to
  // it.
  store_ = std::make_unique<RecordStoreServices>(engine_, dataDir_);
  // The analytics log is written under the store's lock, like the progress.
  analytics_.keepUnder([this] { return engine_.services().find<PrefsStore>(); });
  deviceServices_ = std::make_unique<DeviceServices>(engine_, dataDir_, options_.headless);
  // This and the stuck-ball rule are loaded before they are provided, so whoever looks them up
  // finds filled values.
  worldScale_ = WorldScale::load(WorldScale::defaultFile());
  engine_.services().provide(worldScale_);
  stuckBallRule_ = StuckBallRule::load(StuckBallRule::defaultFile());
  engine_.services().provide(stuckBallRule_);
  installPhysics(engine_);
  installUiNavigation(engine_);
  installColliderTaps(engine_);
  // parseCommandLine lets only "null" and "openal" through as --audio; without the option
  // chooseAudio gets nullopt and the headless flag.
  audio_ = startGameAudio(engine_, chooseAudio(options_.headless, options_.value("--audio")));
  registerScenes(engine_);
  // These verbs need just the console. Those that also take the platform or the skill are
  // registered further down, once both exist.
  registerRuntimeVerbs(console_);
  registerPhysicsConsole(console_);
  registerStoreVerbs(console_);
  registerRaceVerbs(console_);
  registerServiceVerbs(console_);
  registerDeviceServiceVerbs(console_);
  registerAudioVerbs(console_);
  engine_.services().provide<LangRecordStore>(langRecord_);
  engine_.addHook(localization_);
  applyLanguageOption(options_.value("--lang"));
  registerLangVerbs(console_);
  // Fonts may come from the player's data folder, listed first, or from the game's own data.
  platform_ = std::make_unique<GamePlatform>(engine_, dataDir_ / "screenshots",
                                             std::vector<std::filesystem::path>{dataDir_ / "fonts", dataFile("fonts")});
  // Takes the platform along with its keys and input, so platform_ must have been created above.
  desktop_ = std::make_unique<DesktopPrefs>(dataDir_ / DesktopSettings::kFileName, DesktopConfig::load(DesktopConfig::defaultFile()),
                                            platform_->keys(), platform_->input(), *platform_, engine_.log());
  engine_.services().provide(*desktop_);
  // The stored choice is applied first; --size and --fullscreen are laid over it below.
  desktop_->loadAndApply();
  // Stays empty without --size, so --fullscreen can be held alone. "--size 800x600" makes it {800,
  // 600}.
  std::optional<WindowChoice> runSize;
  if (auto size = options_.value("--size")) {
    const auto parsed = parseWindowSize(*size);
    // parseCommandLine has already refused such a size; this covers a CommandLine filled in some
    // other way.
    if (!parsed) throw std::invalid_argument("--size needs WxH (for example 1280x720), got \"" + *size + "\"");
    runSize = WindowChoice{parsed->width, parsed->height};
  }
  // The command line wins for this run; the stored choice stays for the next.
  if (runSize || options_.has("--fullscreen")) desktop_->holdForRun(runSize, options_.has("--fullscreen"));
  // Set only now because the callback dereferences desktop_.
  platform_->onFullscreenToggled([this](bool on) { desktop_->setFullscreen(on); });
  registerPlatformVerbs(console_, *platform_);
  registerColliderTapVerbs(console_);
  skill_ = parseAutopilotSkill(options_.value("--skill"));
  // Needs skill_, so it must follow the parse above.
  registerBallVerbs(console_, skill_);
  registerPickupVerbs(console_);
  registerGhostVerbs(console_);
  registerMissionVerbs(console_);
  registerEnemyVerbs(console_);
  registerHazardVerbs(console_);
  registerCourseConsole(console_);
  registerCameraVerbs(console_);
  registerMenuVerbs(console_);
}

// Before the store goes: the last events reach the file under its lock; any later one waits.
GameApp::~GameApp() {
  analytics_.flush();
  // Replaces the constructor's callback, which captured `this` and searches the engine's services.
  // flush() must come first, while that callback is still in place.
  analytics_.keepUnder({});
  // Members are destroyed after this body, so the entry is removed while desktop_ still exists.
  engine_.services().remove<DesktopPrefs>();
}

// A --scene name is returned unchecked, so the caller must cope with one the engine lacks.
// Otherwise the first of the three names that the engine has wins: with only level_01 and
// pages_demo present it is level_01. Empty when there is none.
std::string GameApp::startScene() const {
  if (options_.scene) return *options_.scene;
  for (const char* name : {"start_game", "level_01", "pages_demo"})
    if (engine_.hasScene(name)) return name;
  return {};
}

}  // namespace rb
