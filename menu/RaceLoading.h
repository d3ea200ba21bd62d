#pragma once
// Starting a race from the menu: the training from the title page, a level from the world map.
// The loading page comes up with a tip, the camera moves away, and the scene loads after a
// short delay (the owner's named delayed call kLoadCall), once; the intro scene from the title
// page loads at once.
#include <string>
#include <string_view>

namespace rb {

class MenuActions;

class RaceLoading {
 public:
  static constexpr double kTrainingLoadDelay = 2.0;
  static constexpr double kLevelLoadDelay = 1.0;
  static constexpr std::string_view kLoadCall = "setLoading";

  // `sceneName` is the menu's level_name field: the scene about to load.
  RaceLoading(MenuActions& actions, std::string& sceneName) : actions_(actions), sceneName_(sceneName) {}

  // Whether the training race (level record 7) has a time.
  static bool trainingDone();
  // The scene name of a level: "level_07", "level_12".
  static std::string levelSceneName(int level_number);

  bool loading() const { return loading_; }
  // From the title page; the caller has checked that the training is not done.
  void startTraining();
  // A level of the world map, 0 to 19.
  void load(int level_number);
  // The delayed load itself: commits the records and loads the scene.
  void loadNow();
  void playIntro();

 private:
  void showLevelTip(int level_number);
  void useFixedBall();

  MenuActions& actions_;
  std::string& sceneName_;
  bool loading_ = false;
};

}  // namespace rb
