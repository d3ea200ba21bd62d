#pragma once
// The controller of the menu scene "start_game": the first page, races started from the title
// page and the world map, the hub's sub-pages, the rewarded video and follow-us rewards, the
// settings setters, the back key with its quit confirmation, the reminder notification and
// the input blocking other menu components use while page animations run.
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class MenuGame : public Component, public SingleInstance<MenuGame> {
  RB_COMPONENT(MenuGame)

 public:
  static constexpr const char* kSceneName = "start_game";

  // Menu pages by number (the page switcher CanvSwitch of "MenuCanvas").
  static constexpr int kLoadingPage = 0;
  static constexpr int kColorPage = 1;
  static constexpr int kTitlePage = 2;
  static constexpr int kUpgradePage = 3;
  static constexpr int kHubPage = 4;
  static constexpr int kUpgradePopupPage = 5;
  static constexpr int kCardsPage = 6;
  static constexpr int kGoalsPage = 8;
  static constexpr int kMapPage = 9;
  static constexpr int kFirstLevelPage = 10;  // 10 + level index, to 29
  static constexpr int kNewLevelPage = 34;
  static constexpr int kQuitPage = 35;
  static constexpr int kCloudPage = 36;

  void load(int level_number);
  void start_game();
  void start_page();
  void showGoals();
  void hideGoals();
  void showUpgrade();
  void hideUpgrade();
  void showCart();
  void hideCart();
  void showColor();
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
  void openURL(std::string_view url);
  void setupEvent(bool x);
  void setupEventDelay();
  void setupEventBlockInput(bool x);
  void CancelAppQuit();
  void AppQuit();

  // Whether a page has content in this build; the buttons of pages that do not are absent.
  bool pageBuilt(int page) const;

  static std::string getDoubleInt(int count);

  void awake() override;
};

}  // namespace rb
