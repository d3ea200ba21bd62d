#pragma once
// The games service's leaderboard and achievement screens, as panels of the menu (the local
// service has no screens of its own). The leaderboard screen shows one board at a time, the
// experience board first and then each level's time board, with the top times and the
// player's own rank; the achievement screen lists the unlocked goals with their dates.
//
//   showLeaderboardScreen(id)   opens the board `id` ("" for the experience board)
//   nextBoard / previousBoard   the board buttons, round the list
//   showAchievementScreen       opens the achievement list
//   closeScreens                the close buttons
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "services/GamesService.h"

namespace rb {

class UiText;

class GamesServiceScreens : public Component, public SingleInstance<GamesServiceScreens>, public GamesScreens {
  RB_COMPONENT(GamesServiceScreens)

 public:
  static constexpr int kRows = 10;

  GameObject* leaderboard_panel = nullptr;
  UiText* board_name = nullptr;
  std::vector<UiText*> score_rows;  // kRows lines: rank, player, score
  UiText* player_row = nullptr;     // the player's rank, or that they have no score yet
  GameObject* achievement_panel = nullptr;
  UiText* achievement_count = nullptr;
  std::vector<UiText*> achievement_rows;

  GamesServiceScreens();

  void showLeaderboardScreen(std::string_view leaderboardId) override;
  void showAchievementScreen() override;
  void nextBoard();
  void previousBoard();
  void closeScreens();
  // The board the leaderboard screen shows (index into boards()).
  int boardIndex() const { return board_; }

  // The experience board, then the level boards 0 to 19.
  static std::vector<std::string> boards();
  // A score as the board shows it: a time board's milliseconds as "1:25.24", else the number.
  static std::string scoreText(int boardIndex, std::int64_t score);

  void awake() override;
  void onDestroy() override;

 private:
  void fillLeaderboard();
  void fillAchievements();
  std::string boardTitle() const;

  int board_ = 0;
};

}  // namespace rb
