#pragma once
// The games service on this machine: the player, the leaderboards, the achievements and the
// cloud saved games live in a SQLite database (GamesDatabase) in the data folder, or in a folder
// several data folders share (--cloud-dir), which then act as devices of one player. It has no
// screens of its own: leaderboard and achievement requests go to the game's pages. Every answer
// comes at once, on the game thread. A database that cannot be opened makes sign-in fail, so the
// game plays on signed out.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "platform/gamesdb/GamesDatabase.h"
#include "services/GamesService.h"

namespace rb {

class Log;

class LocalGamesService : public GamesService {
 public:
  static constexpr std::string_view kFileName = "games.db";
  using Clock = std::function<std::int64_t()>;  // seconds since the epoch

  // `timeBoards` are the leaderboards where a lower score (a time) is better; on the others a
  // higher one is. `player` names the account every data folder on this database signs in as.
  LocalGamesService(const std::filesystem::path& file, Log& log, std::set<std::string, std::less<>> timeBoards,
                    std::string player, Clock now = {});

  bool isSignedIn() const override { return signedIn_; }
  void signIn(Completion done) override;
  void reportScore(std::string_view leaderboardId, std::int64_t score, Completion done) override;
  void reportAchievement(std::string_view achievementId, Completion done) override;
  void showLeaderboard(std::string_view leaderboardId) override;
  void showAchievements() override;
  void setScreens(GamesScreens* screens) override { screens_ = screens; }
  LeaderboardPage leaderboardPage(std::string_view leaderboardId, int limit) const override;
  std::vector<AchievementLine> unlockedAchievements() const override;
  void openSavedGame(std::string_view name, OpenCompletion done) override;
  void writeSavedGame(std::string_view name, std::string_view data, std::string_view description,
                      Completion done) override;
  void readSavedGame(std::string_view name, ReadCompletion done) override;

  const GamesDatabase& database() const { return db_; }

 private:
  ScoreOrder orderOf(std::string_view board) const;
  std::int64_t now() const { return now_(); }

  Log& log_;
  GamesDatabase db_;
  std::set<std::string, std::less<>> timeBoards_;
  std::string player_;
  Clock now_;
  bool signedIn_ = false;
  GamesScreens* screens_ = nullptr;
};

}  // namespace rb
