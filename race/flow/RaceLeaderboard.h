#pragma once
// The level's leaderboard over the race results (the results' leaderboard button): the top
// times and the player's rank on this level's board, as the menu's leaderboard page shows
// them. It is the race scene's screen for the games service while the scene lives; Back (and
// the back key) returns to the results.
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "services/GamesService.h"

namespace rb {

class UiText;

class RaceLeaderboard : public Component, public SingleInstance<RaceLeaderboard>, public GamesScreens {
  RB_COMPONENT(RaceLeaderboard)

 public:
  static constexpr int kRows = 10;

  GameObject* panel = nullptr;  // hidden until the button opens it
  UiText* board_name = nullptr;
  std::vector<UiText*> score_rows;
  UiText* player_row = nullptr;

  RaceLeaderboard();

  void showLeaderboardScreen(std::string_view leaderboardId) override;
  void showAchievementScreen() override {}  // the race has no achievement screen
  void closeLeaderboard();
  bool open() const;

  void awake() override;
  void onDestroy() override;
};

}  // namespace rb
