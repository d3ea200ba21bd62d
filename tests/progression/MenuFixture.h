#pragma once
// The menu scene "start_game" with the real record store (in a fresh data folder), the menu's
// page switcher and pages, the world map and the progression content (status bar, goals, level-up page, task
// panel, popups, present), stepped by explicit frames. Records set before load() are saved, so
// the scene's store start-up reads them like a player's stored state.
#include <memory>
#include <string>
#include <vector>

#include "localization/LocalizationSetup.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiInput.h"
#include "services/GamesService.h"
#include "store/RecordStoreServices.h"
#include "tests/support/TempFolder.h"

namespace rb::test {

// A games service whose sign-in state and answers a test sets; it notes every achievement.
class AchievementsProbe : public GamesService {
 public:
  bool signedIn = false;
  bool accept = true;
  std::vector<std::string> achievements;
  bool isSignedIn() const override { return signedIn; }
  void reportScore(std::string_view, std::int64_t, Completion done) override { done(false); }
  void showLeaderboard(std::string_view) override {}
  void reportAchievement(std::string_view id, Completion done) override {
    if (!signedIn) return done(false);
    achievements.emplace_back(id);
    done(accept);
  }
};

class MenuFixture {
 public:
  MenuFixture();
  ~MenuFixture();

  static void setGame(int record, const std::string& key, const std::string& value);
  static void setPlain(int record, const std::string& key, const std::string& value);
  static std::string game(int record, const std::string& key);
  static std::string plain(int record, const std::string& key);
  // Every goal reached and reported, so a walk stops only where a test opens one.
  static void allGoalsReported();

  void load();  // saves, then loads "start_game" and runs one frame
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  void seconds(double s) {
    const Ticks end = engine.time().realTicks() + toTicks(s);
    while (engine.time().realTicks() < end) engine.frame(kFrame);
  }
  double now() { return engine.time().time(); }
  Scene& scene() { return engine.currentScene(); }
  GameObject& object(const std::string& path);
  template <class T>
  T& component(const std::string& path);
  bool shown(int page);
  bool tap(const std::string& path);  // a UI button's tap, as a player's touch
  std::string text(const std::string& path);

  static constexpr Ticks kFrame = 10'000;  // 0.01 s
  TempFolder dataDir{"rb-progression"};
  LocalizationHook localization;
  AchievementsProbe games;
  Engine engine;
  UiInput input;
  std::unique_ptr<RecordStoreServices> store;
};

template <class T>
T& MenuFixture::component(const std::string& path) {
  T* c = object(path).getComponent<T>();
  if (c == nullptr) throw std::runtime_error("no component on " + path);
  return *c;
}

}  // namespace rb::test
