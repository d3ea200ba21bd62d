#pragma once
// A race scene with the real record store (in a fresh data folder), race screen and flow,
// stepped by explicit frames. Values set before load() are saved, so the scene's store start-up
// reads them like a player's stored state.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "content/RaceScreen.h"
#include "localization/LocalizationSetup.h"
#include "platform/core/Engine.h"
#include "platform/physics/WorldScale.h"
#include "platform/ui/UiInput.h"
#include "store/RecordStoreServices.h"

namespace rb::test {

class RaceFlowFixture {
 public:
  // Scenes: the fixture's own race scenes without a course ("level_00", "level_01",
  // "start_game"), or the game's real scenes with their courses, physics and balls.
  enum class Scenes { Own, Game };
  explicit RaceFlowFixture(Scenes scenes = Scenes::Own);
  ~RaceFlowFixture();

  void setGame(int record, const std::string& key, const std::string& value);
  void setPlain(int record, const std::string& key, const std::string& value);
  std::string game(int record, const std::string& key);
  std::string plain(int record, const std::string& key);

  void load(const char* name);  // saves, then loads and runs one frame
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  // Runs frames for this much real time.
  void seconds(double s) {
    const Ticks end = engine.time().realTicks() + toTicks(s);
    while (engine.time().realTicks() < end) engine.frame(kFrame);
  }
  Scene& scene() { return engine.currentScene(); }
  GameObject& object(const char* path);
  bool shown(int page);
  bool tap(const char* path);

  static constexpr Ticks kFrame = 10'000;  // 0.01 s: countdown steps land on frame boundaries
  std::filesystem::path dataDir;
  LocalizationHook localization;  // outlives the engine's scenes
  Engine engine;
  UiInput input;
  WorldScale worldScale = WorldScale::load(WorldScale::defaultFile());
  std::unique_ptr<RecordStoreServices> store;
  RaceScreen screen;
  std::function<void(Scene&)> extra;  // more scene content for a test
};

}  // namespace rb::test
