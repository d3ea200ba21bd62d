#pragma once
// What the game's leaderboard and achievement screens say, in the current language, for the
// menu's pages and the race results' board alike. Boards by index: 0 the experience board,
// then the level boards 0 to 19; achievements one per goal, in goal order.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

class GamesService;

struct BoardText {
  std::string title;              // "Experience", "Level 07"
  std::vector<std::string> rows;  // `rows` lines: rank, player, score ("" past the last score)
  std::string mine;               // the player's rank, or that they have no score yet
};

class GamesScreenText {
 public:
  static constexpr int kLevels = 20;

  // The experience board, then the level boards 0 to 19.
  static std::vector<std::string> boards();
  // The index of a board's identifier; 0 (the experience board) for "" or an unknown one.
  static int boardIndex(std::string_view leaderboardId);
  static int levelBoard(int level) { return level + 1; }
  // A score as a board shows it: a time board's milliseconds as "1:25.24", else the number.
  static std::string scoreText(int boardIndex, std::int64_t score);
  static BoardText board(const GamesService* games, int boardIndex, int rows);

  // Every achievement's line: the date it was unlocked ("not yet" while locked) and its goal.
  static std::vector<std::string> achievementLines(const GamesService* games);
  // "Unlocked: 3 / 40".
  static std::string achievementCount(const GamesService* games);
};

}  // namespace rb
