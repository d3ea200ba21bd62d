#pragma once
// The games service's leaderboard and achievement screens as pages of the menu (the local
// service has no screens of its own): leaderboard page 30 shows one board at a time, the
// experience board first and then each level's time board, with the top times and the
// player's own rank; achievement page 31 lists every achievement, a page of rows at a time,
// with the date each was unlocked.
//
// A screen opens from where its button is: from a level's details page it takes that page's
// place, from the hub the world map's; Back (and the back key) returns there. One screen may
// open the other: Back still returns to where the first came from.
//
//   showLeaderboardScreen(id)   opens the board `id` ("" for the experience board)
//   nextBoard / previousBoard   the board buttons, round the list
//   showAchievementScreen       opens the achievement list at its first page
//   nextAchievements / previousAchievements   the list's page buttons, round the pages
//   closeScreens                the Back buttons
#include <string>
#include <string_view>
#include <vector>

#include "pages/MenuHost.h"
#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "services/GamesService.h"

namespace rb {

class UiText;

class GamesServiceScreens : public Component, public SingleInstance<GamesServiceScreens>, public GamesScreens {
  RB_COMPONENT(GamesServiceScreens)

 public:
  static constexpr int kLeaderboardPage = MenuHost::kLeaderboardPage;
  static constexpr int kAchievementPage = MenuHost::kAchievementPage;
  static constexpr int kRows = 10;             // scores on a board
  static constexpr int kAchievementRows = 10;  // achievements on a page of the list

  UiText* board_name = nullptr;
  std::vector<UiText*> score_rows;  // kRows lines: rank, player, score
  UiText* player_row = nullptr;     // the player's rank, or that they have no score yet
  UiText* achievement_count = nullptr;
  UiText* achievement_page = nullptr;  // "Page 2 / 4"
  std::vector<UiText*> achievement_rows;

  GamesServiceScreens();

  void showLeaderboardScreen(std::string_view leaderboardId) override;
  void showAchievementScreen() override;
  void nextBoard();
  void previousBoard();
  void nextAchievements();
  void previousAchievements();
  void closeScreens();
  // The board the leaderboard screen shows (index into GamesScreenText::boards()).
  int boardIndex() const { return board_; }
  int achievementPageIndex() const { return achievementPage_; }
  int achievementPages() const;
  // The screen page open now, 99 for none.
  int openPage() const { return open_; }

  void awake() override;
  void onDestroy() override;

 private:
  void openScreen(int page);
  void fillLeaderboard();
  void fillAchievements();
  void switchPage(int from, int to);
  int detailsPageShown() const;

  int board_ = 0;
  int achievementPage_ = 0;
  int open_ = 99;
  int returnPage_ = 99;     // where Back goes: a level's details page, or none
  bool mapHidden_ = false;  // the screen took the world map's place
};

}  // namespace rb
