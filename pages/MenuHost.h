#pragma once
// What the menu's own pages (the world map, the goals, the stage tasks, the level-up page, the shop) ask
// of the menu controller. MenuGame implements it; the pages find it in their scene, so they sit
// below the menu and build without it.
#include <string>

namespace rb {

class Scene;

class MenuHost {
 public:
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
  static constexpr int kLeaderboardPage = 30;  // the games service's screens (no platform overlay)
  static constexpr int kAchievementPage = 31;
  static constexpr int kNewLevelPage = 34;
  static constexpr int kQuitPage = 35;
  static constexpr int kCloudPage = 36;

  virtual ~MenuHost() = default;

  // Loads a level's race (0 is the training).
  virtual void load(int level_number) = 0;
  virtual void showUpgrade() = 0;
  virtual void showColor() = 0;
  virtual void showGoals() = 0;
  // false blocks the menu's input, true releases it; the delayed form releases it after the
  // page animations.
  virtual void setupEvent(bool x) = 0;
  virtual void setupEventDelay() = 0;
  // Whether a page has content in this build; the buttons of pages that do not are absent.
  virtual bool pageBuilt(int page) const = 0;
  // The hub's free offers: whether the "try for free" badge of the cards / the upgrade shop
  // came up at this menu start, and taking the badge away once the free item was taken.
  virtual bool freeCardOffered() const = 0;
  virtual bool freeUpgradeOffered() const = 0;
  virtual void hideTryForFree() = 0;
  virtual void hideTryForFreeUpg() = 0;

  // A count as two digits at least, the form of the record keys ("07", "12").
  static std::string getDoubleInt(int count);

  // The scene's menu controller; nullptr outside the menu.
  static MenuHost* of(const Scene& scene);
};

}  // namespace rb
