#pragma once
// The real menu scene "start_game" with the real record store in a temporary data folder,
// stepped by explicit frames, with fake advertising, reminder, browser and analytics services
// that record what the menu asked of them.
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "localization/LangRecord.h"
#include "localization/LocalizationSetup.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineHook.h"
#include "platform/input/Input.h"
#include "platform/ui/UiInput.h"
#include "services/Analytics.h"
#include "services/Browser.h"
#include "services/ReminderNotifications.h"
#include "services/RewardedAds.h"
#include "store/RecordStoreServices.h"
#include "tests/support/TempFolder.h"

namespace rb {
class MenuGame;
class PrefsStore;
}

namespace rb::test {

struct FakeAds : RewardedAds {
  std::string gameId;
  bool ready = true;
  int shows = 0;
  Result pending;
  void initialize(std::string_view id) override { gameId = std::string(id); }
  bool isReady(std::string_view placement) const override { return ready && placement == "rewardedVideo"; }
  void show(std::string_view, Result done) override {
    ++shows;
    pending = std::move(done);
  }
  // Delivers the result of the video on screen.
  void finish(std::string_view result) {
    Result done = std::move(pending);
    pending = nullptr;
    if (done) done(result);
  }
};

struct FakeReminders : ReminderNotifications {
  int cancels = 0;
  std::vector<Reminder> scheduled;
  void cancelAll() override {
    ++cancels;
    scheduled.clear();
  }
  void schedule(const Reminder& reminder) override { scheduled.push_back(reminder); }
};

struct FakeBrowser : Browser {
  std::vector<std::string> opened;
  bool open(std::string_view url) override {
    opened.emplace_back(url);
    return true;
  }
};

struct FakeAnalytics : Analytics {
  std::vector<std::string> events;
  int flushes = 0;
  void customEvent(std::string_view name, const Params&) override { events.emplace_back(name); }
  void flush() override { ++flushes; }
  int count(std::string_view name) const;
};

// The platform reduces input to the frame's command at each frame's start; so does this.
struct InputFrames : EngineHook {
  Input* input = nullptr;
  void beginFrame(Engine&) override { input->beginFrame(1280, 720); }
};

class MenuFixture {
 public:
  MenuFixture();
  ~MenuFixture();

  void setGame(int record, const std::string& key, const std::string& value);
  void setPlain(int record, const std::string& key, const std::string& value);
  std::string game(int record, const std::string& key);
  std::string plain(int record, const std::string& key);

  // Commits, loads the menu scene and runs its first frame; the menu's clock is `now`.
  MenuGame& openMenu();
  // Frames for this much game (and real) time.
  void seconds(double s);
  // Real time since the start, spent outside the menu (in an empty scene).
  void spendRealTime(double s);
  bool shown(int page);
  Scene& scene() { return engine.currentScene(); }
  GameObject& object(const char* path);
  PrefsStore& prefs();

  static constexpr Ticks kFrame = 10'000;  // 0.01 s
  std::time_t now = 1'800'000'000;         // the menu's local clock
  TempFolder folder{"rb-menu"};
  LocalizationHook localization;
  FakeAds ads;
  FakeReminders reminders;
  FakeBrowser browser;
  FakeAnalytics analytics;
  MemoryLangRecordStore langRecord;
  Engine engine;
  UiInput uiInput;
  Input input;
  InputFrames inputFrames;
  std::unique_ptr<RecordStoreServices> store;
};

}  // namespace rb::test
