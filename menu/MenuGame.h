#pragma once
// The controller of the menu scene "start_game": the first page, races started from the title
// page and the world map, the hub's sub-pages, the rewarded video and follow-us rewards, the
// settings setters, the back key with its quit confirmation, the reminder notification and
// the input blocking other menu components use while page animations run.
//
// Scene set-up (all optional; what is missing is skipped): the sliders, the touch blocker, the
// badges and the buttons they highlight, the rewarded-video button, the colour page's ball.
// The UI input system is the engine's UiInput service.
#include <ctime>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <string_view>

#include "pages/MenuHost.h"
#include "platform/anim/AnimController.h"
#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class Animator;
class GameObject;
class UiButton;
class UiSlider;
class UiTouchBlocker;
struct UiInput;

class MenuGame : public Component, public SingleInstance<MenuGame>, public MenuHost {
  RB_COMPONENT(MenuGame)

 public:
  static constexpr const char* kSceneName = "start_game";

  static constexpr double kFirstPageDelay = 0.15;     // s after the scene start
  static constexpr double kReturnAfterSeconds = 15.0;  // real time since the application started
  static constexpr double kInputBlockSeconds = 0.6;
  static constexpr double kTrainingLoadDelay = 2.0;
  static constexpr double kLevelLoadDelay = 1.0;
  static constexpr int kVideoGoldMin = 25;
  static constexpr int kVideoGoldMax = 74;
  static constexpr int kVideoWaitSeconds = 15 * 60;
  static constexpr const char* kFixedBall = "27";
  static constexpr const char* kAdsTimeKey = "adsVideoTime";
  static constexpr std::string_view kVideoPlacement = "rewardedVideo";

  // Scene set-up.
  std::string level_name;
  UiSlider* volume_sound = nullptr;
  UiSlider* volume_music = nullptr;
  UiTouchBlocker* blockInput = nullptr;
  GameObject* player_enemy_color = nullptr;
  GameObject* followUsEng_text = nullptr;
  GameObject* followUsRus_text = nullptr;
  GameObject* try_for_free = nullptr;
  GameObject* try_for_free_upg = nullptr;
  Animator* but_improve = nullptr;
  Animator* but_upgrade = nullptr;
  AnimControllerRef animContHighlight;
  UiButton* but_video = nullptr;
  bool isQuit = false;
  bool boolEvent = false;
  bool boolBlockImg = false;

  // The local clock the rewarded-video wait is measured on (tests set their own).
  std::function<std::time_t()> clock = [] { return std::time(nullptr); };

  MenuGame();

  void load(int level_number) override;
  void start_game();
  void start_page();
  void showGoals() override;
  void hideGoals();
  void showUpgrade() override;
  void hideUpgrade();
  void showCart();
  void hideCart();
  void showColor() override;
  void hideColor();
  void showCloudSave();
  void hideCloudSave();
  void showAdsVideo();
  void unblockAdsVideo();
  void openFollowUsEng();
  void openFollowUsRus();
  void setQuality(std::string_view x);
  void setVision(std::string_view x);
  void setControl1();
  void setControl2();
  void changeVolumeSound();
  void changeVolumeMusic();
  void hideTryForFree();
  void hideTryForFreeUpg();
  void showSpecInfo();
  void showStoreNotice();
  void openURL(std::string_view url);
  void setupEvent(bool x) override;
  void setupEventDelay() override;
  void setupEventBlockInput(bool x);
  void CancelAppQuit();
  void AppQuit();
  // The title page's intro button: commits and plays the intro scene.
  void playIntro();

  bool pageBuilt(int page) const override;

  // The scene name of a level: "level_07", "level_12".
  static std::string levelSceneName(int level_number);
  // Whether the rewarded-video button is usable now.
  bool videoUsable() const;
  // A race is about to be loaded (the loading page is up).
  bool loading() const { return loading_; }

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void goToHub(bool fromStartPage);
  void updateVideoButton();
  void setVideoUsable(bool usable);
  void blockInputBriefly();
  void setupEventDelayAction();
  void setLoading();
  void useFixedBall();
  void openFollowUs(bool english);
  void hideFollowUsBadges();
  void decideBadges();
  void scheduleReminder();
  // Presses the close button of the page on top, if one is reachable now.
  bool pressCloseButton();
  void switchPage(int from, int to);
  void sound(std::string_view operation);
  // Runs CLASS.OPERATION of the scene by name; a missing one is logged once.
  bool callByName(std::string_view cls, std::string_view operation, const CallArgs& args = {});
  void logOnce(const std::string& line);
  UiInput* uiInput() const;

  std::set<std::string, std::less<>> reported_;
  AnimControllerRef normalImprove_;  // each highlighted button keeps its own controller
  AnimControllerRef normalUpgrade_;
  Animator* tryForFreeAnim_ = nullptr;
  Animator* tryForFreeUpgAnim_ = nullptr;
  bool loading_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::mt19937 random_{std::random_device{}()};
};

}  // namespace rb
