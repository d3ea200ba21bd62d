#pragma once
// The controller of the menu scene "start_game": the scene's single menu instance, holding the
// scene set-up and every operation bound by name (buttons, animator events, the console and
// other components call "MenuGame.xxx"). Each duty is its own collaborator:
//   FirstPage        which page comes first, entering the hub, the first start's language
//   RaceLoading      the training from the title page, a level from the world map, the intro
//   HubSubPages      goals, upgrades, cards, colours and cloud save in place of the world map
//   RewardedVideo    the video's gold and its 15-minute wait
//   FollowUs         the follow-us pages and their one-time reward
//   SettingsSetters  the options pages' stored settings
//   MenuBackKey      the back key and the quit question
//   MenuReminder     the reminder notification
//   FreeOfferBadges  the "try for free" badges
//   MenuInputBlock   input blocking while page animations run
//
// Scene set-up (all optional; what is missing is skipped): the sliders, the touch blocker, the
// badges and the buttons they highlight, the rewarded-video button, the colour page's ball.
// The UI input system is the engine's UiInput service.
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "menu/FirstPage.h"
#include "menu/FollowUs.h"
#include "menu/FreeOfferBadges.h"
#include "menu/HubSubPages.h"
#include "menu/MenuActions.h"
#include "menu/MenuBackKey.h"
#include "menu/MenuInputBlock.h"
#include "menu/MenuReminder.h"
#include "menu/RaceLoading.h"
#include "menu/RewardedVideo.h"
#include "menu/SettingsSetters.h"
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

class MenuGame : public Component, public SingleInstance<MenuGame>, public MenuHost {
  RB_COMPONENT(MenuGame)

 public:
  static constexpr const char* kSceneName = "start_game";

  static constexpr double kFirstPageDelay = 0.15;  // s after the scene start
  static constexpr double kReturnAfterSeconds = FirstPage::kReturnAfterSeconds;
  static constexpr double kInputBlockSeconds = MenuInputBlock::kBlockSeconds;
  static constexpr double kTrainingLoadDelay = RaceLoading::kTrainingLoadDelay;
  static constexpr double kLevelLoadDelay = RaceLoading::kLevelLoadDelay;
  static constexpr int kVideoGoldMin = RewardedVideo::kGoldMin;
  static constexpr int kVideoGoldMax = RewardedVideo::kGoldMax;
  static constexpr int kVideoWaitSeconds = RewardedVideo::kWaitSeconds;
  static constexpr const char* kAdsTimeKey = RewardedVideo::kAdsTimeKey;
  static constexpr std::string_view kVideoPlacement = RewardedVideo::kPlacement;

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
  std::vector<GameObject*> hub_columns;  // the hub's button columns, out of the way of its sub-pages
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
  void hideTryForFree() override;
  void hideTryForFreeUpg() override;
  bool freeCardOffered() const override { return badges_.cardsOffered(); }
  bool freeUpgradeOffered() const override { return badges_.upgradeOffered(); }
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
  bool loading() const { return races_.loading(); }

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void bindPagesAndRaces();
  void bindRewardsAndSettings();
  void bindInputAndQuit();

  MenuActions actions_{*this};
  MenuInputBlock input_{actions_, blockInput};
  RewardedVideo video_{actions_, but_video, clock};
  FirstPage firstPage_{actions_, video_};
  RaceLoading races_{actions_, level_name};
  HubSubPages subPages_{actions_, input_, player_enemy_color, hub_columns};
  FollowUs followUs_{actions_, followUsEng_text, followUsRus_text};
  SettingsSetters settings_{actions_, volume_sound, volume_music};
  FreeOfferBadges badges_{{try_for_free, try_for_free_upg, but_improve, but_upgrade, animContHighlight}};
  MenuReminder reminder_{actions_};
  MenuBackKey backKey_{actions_, input_, {isQuit, boolEvent, boolBlockImg}};
};

}  // namespace rb
