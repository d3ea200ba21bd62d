#pragma once
// The menu scene's world map on a headless engine: the real record store in a fresh data
// folder, a menu frame built here (camera, "MenuCanvas" with its page switcher and page
// objects, "MenuWorld", "MenuFlow" with the menu's managers) and the game's addWorldMap on it,
// with the physics world and the collider taps every game scene gets. Records set before
// load() are saved, so the scene's start-up reads them as a player's stored state.
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "localization/LocalizationSetup.h"
#include "progression/WorldMapParts.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiInput.h"
#include "services/GamesService.h"
#include "store/RecordStoreServices.h"
#include "tests/support/TempFolder.h"

namespace rb {
class Animator;
class CanvSwitch;
class MapsManager;
class StageVisibilityDetail;
}  // namespace rb

namespace rb::test {

// A games service whose sign-in the test sets; it notes the leaderboards asked for.
class TestGamesService : public GamesService {
 public:
  bool signedIn = false;
  std::vector<std::string> shown;
  std::vector<std::int64_t> scores;
  bool isSignedIn() const override { return signedIn; }
  void reportScore(std::string_view, std::int64_t score, Completion done) override {
    scores.push_back(score);
    if (done) done(true);
  }
  void showLeaderboard(std::string_view board) override { shown.emplace_back(board); }
};

class MapFixture {
 public:
  static constexpr Ticks kFrame = 10'000;  // 0.01 s

  MapFixture();
  ~MapFixture();

  void setGame(int record, const std::string& key, const std::string& value);
  void setPlain(int record, const std::string& key, const std::string& value);
  std::string game(int record, const std::string& key);
  std::string plain(int record, const std::string& key);

  // Saves the records, loads the menu scene and runs its first frame (the map is built).
  void load();
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  // Runs frames for this much game time.
  void seconds(double s) { frames(static_cast<int>(s * 100.0 + 0.5)); }

  Scene& scene() { return engine.currentScene(); }
  GameObject& object(const std::string& path);
  MapsManager& maps();
  StageVisibilityDetail& markers();
  CanvSwitch& pages();
  bool shown(int page);
  // The state an animation state machine is in ("" without one).
  static std::string state(const Animator* anim);

  // The levels whose course holds a mission, as the course brief has it: every level but the
  // training and the last one. A test may take some away before load().
  std::array<bool, 20> missionLevels = WorldMapParts::racingLevels();

  TempFolder folder{"rb-map"};
  LocalizationHook localization;  // outlives the engine's scenes
  Engine engine;
  UiInput uiInput;
  Input input;
  Screen screen;
  TestGamesService games;
  std::unique_ptr<RecordStoreServices> store;
};

}  // namespace rb::test
