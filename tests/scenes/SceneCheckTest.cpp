// The scene check: every scene the game registers is built headless, and every call that still
// goes by name must reach an operation that exists, while every typed link between components
// must be served in some scene. What is not there yet is named on the allow-list below with the
// component and the feature that will build it; the list must shrink as those land, so an entry
// whose interface is now served fails too.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "audio/GameAudio.h"
#include "content/SceneCatalog.h"
#include "localization/FollowUsPicture.h"
#include "localization/LanguageButtonSound.h"
#include "localization/LocalizationSetup.h"
#include "localization/LocalizationSupport.h"
#include "localization/PlayerLevelText.h"
#include "localization/SavedGameLanguage.h"
#include "platform/anim/AnimController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WorldScale.h"
#include "platform/ui/ColliderTaps.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiNavigation.h"
#include "race/ball/StuckBallRule.h"
#include "race/shared/BallAbility.h"
#include "race/shared/BallBursts.h"
#include "race/shared/BallTeleport.h"
#include "race/shared/EnemyHelp.h"
#include "race/shared/EnemyPickupEffects.h"
#include "race/shared/EnemyRun.h"
#include "race/shared/EnemySounds.h"
#include "race/shared/EnemyTrail.h"
#include "race/shared/FallingRock.h"
#include "race/shared/GoldStatus.h"
#include "race/shared/PowerUpEffect.h"
#include "race/shared/RaceCameraControls.h"
#include "race/shared/RaceClockSounds.h"
#include "race/shared/RaceMenu.h"
#include "race/shared/RaceQueries.h"
#include "race/shared/RaceScoreDisplay.h"
#include "race/shared/RaceRecorder.h"
#include "race/shared/SkyAnimation.h"
#include "race/shared/SlowTimeSpeed.h"
#include "race/shared/SpecialMissionStart.h"
#include "store/RecordStoreServices.h"
#include "store/SavingManager.h"

namespace rb::test {
namespace {

namespace fs = std::filesystem;

// A typed link: an interface one component asks the scene for, and whether a scene serves it.
struct Link {
  std::string name;  // the interface, as its header declares it (a qualifier after a space)
  std::function<bool(const Scene&)> served;
};

template <class Interface>
Link link(std::string name) {
  return {std::move(name), [](const Scene& scene) { return scene.findComponent<Interface>() != nullptr; }};
}

Link ability(std::string name, BallAbility::Kind kind) {
  return {std::move(name), [kind](const Scene& scene) { return race::findAbility(scene, kind) != nullptr; }};
}

const std::vector<Link>& links() {
  static const std::vector<Link> all = {
      link<RaceCameraControls>("RaceCameraControls"),
      link<RaceCameraInfo>("RaceCameraInfo"),
      link<RaceClockInfo>("RaceClockInfo"),
      link<RaceClockSounds>("RaceClockSounds"),
      link<RaceMenu>("RaceMenu"),
      link<RaceModeSource>("RaceModeSource"),
      link<RacePickupPopups>("RacePickupPopups"),
      link<RaceScoreCounters>("RaceScoreCounters"),
      link<PowerUpEffect>("PowerUpEffect"),
      link<EnemyPickupEffects>("EnemyPickupEffects"),
      link<SkyAnimation>("SkyAnimation"),
      link<GoldStatus>("GoldStatus"),
      ability("BallAbility protection", BallAbility::Kind::Protection),
      ability("BallAbility jump", BallAbility::Kind::Jump),
      ability("BallAbility speed", BallAbility::Kind::Speed),
      link<SlowTimeSpeed>("SlowTimeSpeed"),
      link<BallBursts>("BallBursts"),
      link<BallTeleport>("BallTeleport"),
      link<RaceMissionInfo>("RaceMissionInfo"),
      link<SpecialMissionStart>("SpecialMissionStart"),
      link<RaceRecorder>("RaceRecorder"),
      link<EnemyRun>("EnemyRun"),
      link<EnemySounds>("EnemySounds"),
      link<EnemyTrail>("EnemyTrail"),
      link<EnemyHelp>("EnemyHelp"),
      link<FallingRock>("FallingRock"),
      link<SavedGameLanguage>("SavedGameLanguage"),
      link<PlayerLevelText>("PlayerLevelText"),
      link<LanguageButtonSound>("LanguageButtonSound"),
      link<FollowUsPicture>("FollowUsPicture"),
  };
  return all;
}

// Links that nothing serves yet: the component that will, and the feature that builds it. The
// callers skip the call while the scene has no such component.
struct Missing {
  const char* component;
  const char* feature;
};

const std::map<std::string, Missing>& allowList() {
  static const std::map<std::string, Missing> list = {
  };
  return list;
}

fs::path sourceRoot() { return fs::path(RB_SOURCE_DATA_DIR).parent_path(); }

// The folders that hold the typed links, and the interfaces there that are engine services
// (found with engine().services(), not in a scene).
const std::vector<std::string> kLinkFolders = {"race/shared", "localization"};
const std::set<std::string> kServiceInterfaces = {"LangRecordStore", "CourseAvailability"};

// The interfaces declared there: a class whose first member is its virtual destructor.
std::set<std::string> declaredInterfaces() {
  static const std::regex interfaceStart(R"(class (\w+) \{\s*public:\s*virtual ~\1\(\))");
  std::set<std::string> found;
  for (const std::string& folder : kLinkFolders) {
    for (const auto& entry : fs::directory_iterator(sourceRoot() / folder)) {
      if (entry.path().extension() != ".h") continue;
      std::ifstream in(entry.path());
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      for (std::sregex_iterator it(text.begin(), text.end(), interfaceStart), end; it != end; ++it)
        if (kServiceInterfaces.count((*it)[1]) == 0) found.insert((*it)[1]);
    }
  }
  return found;
}

std::string pathOf(const GameObject& object) {
  std::string path = object.name();
  for (const GameObject* up = object.parent(); up != nullptr; up = up->parent()) path = up->name() + "/" + path;
  return path;
}

// Every scene of the game, each built and started headless, with what the check found in it.
class SceneCheck : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { census_ = new Census(walkScenes()); }
  static void TearDownTestSuite() {
    delete census_;
    census_ = nullptr;
  }

  struct Census {
    std::vector<std::string> scenes;
    std::vector<std::string> brokenNames;  // by-name targets that do not exist, one line each
    std::size_t buttonBindings = 0, animatorEvents = 0, delayedCalls = 0;
    std::map<std::string, std::set<std::string>> servedIn;  // link -> scenes that serve it
  };

  static Census walkScenes();
  static void checkScene(const Scene& scene, Census& census);
  static Census* census_;
};

SceneCheck::Census* SceneCheck::census_ = nullptr;

SceneCheck::Census SceneCheck::walkScenes() {
  static std::atomic<int> run{0};
  const fs::path dataDir = fs::temp_directory_path() / ("rb_scenecheck_" + std::to_string(::getpid()) + "_" +
                                                        std::to_string(run++));
  fs::remove_all(dataDir);
  fs::create_directories(dataDir);
  Census census;
  {
    // The game's own composition (as the app builds it), so each scene holds what a player's does.
    LocalizationHook localization;
    GameAudio audio;
    Engine engine;
    UiInput input;
    WorldScale worldScale = WorldScale::load(WorldScale::defaultFile());
    RecordStoreServices store(engine, dataDir);
    LocalizationSupport::resetProcessState();
    LocalizationSupport::setUseSystemLanguage(false);
    LocalizationSupport::setCurrentLanguage(Language::English);
    engine.addHook(localization);
    engine.services().provide(input);
    engine.services().provide(worldScale);
    StuckBallRule stuckBallRule = StuckBallRule::load(StuckBallRule::defaultFile());
    engine.services().provide(stuckBallRule);
    installPhysics(engine);
    installUiNavigation(engine);
    installColliderTaps(engine);
    audio = startGameAudio(engine, chooseAudio(true, std::nullopt));
    registerScenes(engine);
    engine.registerScene("scene_check_empty", [](Scene&) {});
    for (const std::string& name : engine.sceneNames()) {
      if (name == "scene_check_empty") continue;
      census.scenes.push_back(name);
      engine.loadScene(name);
      // Start-up: awake, start and the first frames, where the start-up delayed calls are queued.
      for (int frame = 0; frame < 3; ++frame) engine.frame(10'000);
      checkScene(engine.currentScene(), census);
    }
    engine.loadScene("scene_check_empty");  // the last scene ends while the store is still wired
    LocalizationSupport::resetProcessState();
  }
  std::error_code ignored;
  fs::remove_all(dataDir, ignored);
  return census;
}

void SceneCheck::checkScene(const Scene& scene, Census& census) {
  const std::string where = "scene " + scene.name() + ": ";
  scene.forEachObject([&](GameObject& object) {
    for (const auto& component : object.components()) {
      if (const auto* button = dynamic_cast<const UiButton*>(component.get())) {
        for (const UiButton::Binding& b : button->bindings()) {
          ++census.buttonBindings;
          if (b.target == nullptr || !b.target->hasOperation(b.operation))
            census.brokenNames.push_back(where + "button " + pathOf(object) + " calls " +
                                         (b.target ? std::string(b.target->typeName()) : "nothing") + "." +
                                         b.operation);
        }
      }
      if (const auto* animator = dynamic_cast<const Animator*>(component.get());
          animator != nullptr && animator->controller() != nullptr) {
        for (const AnimState& state : animator->controller()->states) {
          for (const AnimEvent& event : state.events) {
            ++census.animatorEvents;
            bool heard = false;
            for (const auto& c : object.components()) heard = heard || c->hasOperation(event.operation);
            if (!heard)
              census.brokenNames.push_back(where + "animator " + pathOf(object) + " state " + state.name +
                                           " sends " + event.operation + ", which no component of its object binds");
          }
        }
      }
    }
  });
  auto& self = const_cast<Scene&>(scene);
  for (Scheduler* clock : {&self.scheduler(), &self.realtimeScheduler()}) {
    clock->forEachPending([&](const Component& target, std::string_view name) {
      ++census.delayedCalls;
      if (!target.hasOperation(name))
        census.brokenNames.push_back(where + "delayed call " + std::string(target.typeName()) + "." +
                                     std::string(name) + " is not bound");
    });
  }
  for (const Link& l : links())
    if (l.served(scene)) census.servedIn[l.name].insert(scene.name());
}

// A component that binds one operation and schedules a call of one it does not bind.
class Misnamed : public Component {
  RB_COMPONENT(Misnamed)

 public:
  Misnamed() { bind("known", [] {}); }
  void start() override { invoke("unknown", 5.0); }
};

TEST_F(SceneCheck, FindsAMisnamedButtonAnimatorEventAndDelayedCall) {
  // The check itself, on a scene with one broken name of each kind and one good one.
  Engine engine;
  engine.registerScene("broken", [](Scene& scene) {
    GameObject& object = scene.createObject("Panel");
    auto& target = object.addComponent<Misnamed>();
    auto& button = scene.createObject("Button").addComponent<UiButton>();
    button.onClick(target, "known");
    button.onClick(target, "unkown");
    auto controller = std::make_shared<AnimController>();
    controller->name = "panel";
    controller->defaultState = "show";
    controller->states.push_back({"show", 1.0f, false, {}, {{0.5f, "known"}, {0.5f, "hidden"}}});
    object.addComponent<Animator>(controller);
  });
  engine.loadScene("broken");
  engine.frame(10'000);
  Census census;
  checkScene(engine.currentScene(), census);
  EXPECT_EQ(census.buttonBindings, 2u);
  EXPECT_EQ(census.animatorEvents, 2u);
  EXPECT_EQ(census.delayedCalls, 1u);
  std::string report;
  for (const std::string& line : census.brokenNames) report += line + "\n";
  EXPECT_EQ(census.brokenNames.size(), 3u) << report;
  for (const char* expected : {"button Button calls Misnamed.unkown", "animator Panel state show sends hidden",
                               "delayed call Misnamed.unknown is not bound"})
    EXPECT_NE(report.find(expected), std::string::npos) << expected << " in\n" << report;
}

TEST_F(SceneCheck, BuildsEverySceneTheGameRegisters) {
  // Guards the checks below against an empty walk.
  const auto& scenes = census_->scenes;
  for (const char* name : {"start_game", "intro", "level_00", "level_01", "level_19"})
    EXPECT_NE(std::find(scenes.begin(), scenes.end(), name), scenes.end()) << name;
  EXPECT_GT(census_->buttonBindings, 50u);
  EXPECT_GT(census_->delayedCalls, 0u);
}

TEST_F(SceneCheck, EveryButtonAnimatorEventAndDelayedCallReachesABoundOperation) {
  for (const std::string& line : census_->brokenNames) ADD_FAILURE() << line;
}

TEST_F(SceneCheck, EveryTypedLinkIsServedSomewhereOrAllowListed) {
  for (const Link& l : links()) {
    const bool served = census_->servedIn.count(l.name) == 1;
    const auto missing = allowList().find(l.name);
    if (!served && missing == allowList().end())
      ADD_FAILURE() << l.name << " is served by no component in any scene, and is not on the allow-list";
    if (served && missing != allowList().end())
      ADD_FAILURE() << l.name << " is now served (" << *census_->servedIn.at(l.name).begin()
                    << "): take it off the allow-list (" << missing->second.component << ", "
                    << missing->second.feature << ")";
  }
}

TEST_F(SceneCheck, TheAllowListNamesOnlyKnownLinks) {
  std::set<std::string> known;
  for (const Link& l : links()) known.insert(l.name);
  for (const auto& [name, missing] : allowList()) {
    EXPECT_EQ(known.count(name), 1u) << name << " (" << missing.component << ") is on the allow-list but not a link";
    EXPECT_NE(std::string(missing.feature), "") << name;
  }
}

TEST_F(SceneCheck, EveryInterfaceOfTheLinkFoldersIsChecked) {
  std::set<std::string> checked;
  for (const Link& l : links()) checked.insert(l.name.substr(0, l.name.find(' ')));
  const std::set<std::string> declared = declaredInterfaces();
  EXPECT_GT(declared.size(), 10u);
  for (const std::string& name : declared)
    EXPECT_EQ(checked.count(name), 1u) << name << " is declared among the typed links but missing from the scene check";
}

}  // namespace
}  // namespace rb::test
