#pragma once
// Which page the player sees first: the hub when coming back from a race (the application has
// run a while and the training is done), else the title page. Entering the hub presents a new
// level, or walks the goals (which plays a pending world-map update). Also the first start's
// language choice, and a record store notice said on screen once per run.
namespace rb {

class MenuActions;
class RewardedVideo;

class FirstPage {
 public:
  static constexpr double kReturnAfterSeconds = 15.0;  // real time since the application started

  FirstPage(MenuActions& actions, RewardedVideo& video) : actions_(actions), video_(video) {}

  // The menu's start: the stored language, or the system's at the very first start.
  void chooseLanguage();
  void show();
  // The title page's play button once the training is done.
  void leaveTitleForHub();
  // A reset or unsaved progress of the record store, said on screen once per run.
  void showStoreNotice();

 private:
  void goToHub(bool fromStartPage);
  void signInAtStart();

  MenuActions& actions_;
  RewardedVideo& video_;
};

}  // namespace rb
