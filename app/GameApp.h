#pragma once
// The composition of the game: the engine, the platform back ends it runs on, the scenes and
// the console verbs. main() makes one, headless or windowed, and hands it to a runner.
#include <filesystem>
#include <iosfwd>
#include <memory>

#include "app/CommandLine.h"
#include "audio/GameAudio.h"
#include "localization/LangRecord.h"
#include "localization/LocalizationSetup.h"
#include "platform/console/Console.h"
#include "platform/core/Engine.h"
#include "platform/physics/WorldScale.h"
#include "race/ball/StuckBallRule.h"
#include "platform/ui/UiInput.h"
#include "race/flow/RaceAutoStart.h"
#include "services/FileAnalytics.h"
#include "services/GamesService.h"
#include "platform/window/GamePlatform.h"

namespace rb {

class DesktopPrefs;
class DeviceServices;
class RecordStoreServices;

class GameApp {
 public:
  GameApp(const CommandLine& options, std::filesystem::path dataDir, std::ostream& out);
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;
  ~GameApp();

  Engine& engine() { return engine_; }
  Console& console() { return console_; }
  const CommandLine& options() const { return options_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  GamePlatform& platform() { return *platform_; }
  DesktopPrefs& desktop() { return *desktop_; }

  // The scene a run starts in: --scene, else the menu, else the first course that exists.
  std::string startScene() const;
  // The autopilot's skill: --skill (0..1), else 1.
  float autopilotSkill() const { return skill_; }

 private:
  CommandLine options_;
  std::filesystem::path dataDir_;
  GameAudio audio_;  // before the engine: its scenes' sound sources release into it
  // Services outlive the engine, whose scenes may still call them while they end.
  FileAnalytics analytics_;
  std::unique_ptr<GamesService> gamesService_;  // the local games service on its database
  std::unique_ptr<DeviceServices> deviceServices_;  // rewarded video, reminders, browser
  Engine engine_;
  Console console_;
  UiInput uiInput_;
  RaceAutoplaySwitch raceAutoplay_;
  WorldScale worldScale_;
  StuckBallRule stuckBallRule_;
  std::unique_ptr<RecordStoreServices> store_;
  SavingManagerLangRecord langRecord_;
  LocalizationHook localization_;
  float skill_ = 1.0f;
  std::unique_ptr<GamePlatform> platform_;
  std::unique_ptr<DesktopPrefs> desktop_;  // the window, keys and stick the player chose
};

}  // namespace rb
