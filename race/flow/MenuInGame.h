#pragma once
// The race scene's screens outside the race itself: the level's name and index, pause and
// resume, the restart and return-to-menu confirmations and their waits, the game over, the
// booster cards in force and the control scheme. One per race scene, reached through Instance().
//
// Race pages (CanvSwitchGame): 0 HUD, 1 pause menu, 2 restart confirmation, 3 return-to-menu
// confirmation, 4 race information, 5 results, 6 finish and game-over banner, 7 ready panel,
// 8 description panel; 99 is no page.
//
// Restart and return wait in real time (game time is frozen while the results are up): a race
// that had started shows its results for kResultsSeconds of real time first.
#include <array>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "race/flow/RaceRecords.h"
#include "race/shared/RaceMenu.h"

namespace rb {

class Animator;
class UiImage;
class UiText;

class MenuInGame : public Component, public SingleInstance<MenuInGame>, public RaceMenu {
  RB_COMPONENT(MenuInGame)

 public:
  enum Page { kHud = 0, kPause = 1, kRestartAsk = 2, kMenuAsk = 3, kInfo = 4, kResults = 5,
              kBanner = 6, kReady = 7, kDesc = 8, kNone = 99 };
  static constexpr double kSetStartDelay = 0.1;   // s of game time after creation
  static constexpr double kResultsSeconds = 3.0;  // real seconds the results show before leaving
  static constexpr double kGameOverDelay = 0.5;   // s of game time from game over to results
  static constexpr const char* kMenuScene = "start_game";
  static constexpr int kCards = 5;
  static constexpr int kCountedCards = 3;

  MenuInGame();

  // Scene content. Cards 1..5 at [0..4]; the counts of cards 1..3: [0] one digit, [1] tens,
  // [2] units. HUD and pause-menu card panel alike.
  std::array<UiImage*, kCards> cart{};
  std::array<std::array<UiImage*, 3>, kCountedCards> cartCount{};
  std::array<UiImage*, kCards> cartPanel{};
  std::array<std::array<UiImage*, 3>, kCountedCards> cartPanelCount{};
  glm::vec4 white{1.0f};
  Animator* animControls = nullptr;
  UiText* cartNotAvailable = nullptr;
  UiText* cartEmpty = nullptr;
  UiText* bannerText = nullptr;  // the finish banner; shows the game-over text at a game over

  void awake() override;
  void start() override;
  void update() override;  // the real-time wait before a restart or return
  void onDestroy() override;

  static int levelIndexOf(std::string_view sceneName);
  int getLevelIndex() const { return levelIndexOf(getLevelName()); }
  std::string getLevelName() const;
  static std::string getDoubleInt(int count);

  void setupEvent(bool on);
  void startEnemy();
  void showControlAnim();
  void cart_show();
  void cart_update();
  void setGameOver(bool isBreakBall) override;

  void setMenu() override;
  void setMenuReady() override;
  void closeMenu();
  void setRestart();
  void noRestart();
  void setToMenu();
  void closeToMenu();
  void yesRestart() { leaveRace(true); }
  void yesToMenu() { leaveRace(false); }
  void yesAgain();
  void finishToMenu();
  void setControl1();
  void setControl2();
  void setControl1_menu();
  void setControl2_menu();
  // The pause key (Escape, P, a gamepad's Start) from the pause menu or one of its
  // confirmations: steps back the way their cancel buttons do, down to the race. Opening the
  // pause menu is the race's menu button's (PauseKey presses it).
  void pauseKeyBack();
  // The pause menu or one of its confirmations is up.
  bool pauseShown() const { return menuPage_ != kNone; }

  bool cartOn(int card) const { return cartOn_.at(static_cast<std::size_t>(card - 1)); }
  bool isOver() const { return isOver_; }
  bool isControlRot() const { return isControlRot_; }
  bool leaving() const { return goRestart_ || goMenu_; }

 private:
  void switchPage(int from, int to);
  void setupControl1();
  void showCount(const std::array<UiImage*, 3>& digits, int count);
  void leaveRace(bool restart);
  void setGameOverGo();
  void loadScene(std::string_view name);
  void bindOperations();

  std::optional<RaceRecords> records_;
  std::array<bool, kCards> cartOn_{};
  double timeScaleFloat_ = 1.0;
  double pauseEndTime_ = 0.0;
  bool menuReady_ = false;
  int menuPage_ = kNone;  // the pause menu or the confirmation up now
  bool isOver_ = false;
  bool goRestart_ = false;
  bool goMenu_ = false;
  bool isBreak_ = false;
  bool isControlRot_ = false;
};

}  // namespace rb
