#pragma once
// The online games service as the game sees it: the player's sign-in state, score reports to
// leaderboards (the completion tells whether the service took the score), the leaderboard
// screen and achievements, and named saved games (the cloud copy). The app provides one as an
// engine service. A service without a screen of its own hands screen requests to the game's
// pages (GamesScreens).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

// What the game's leaderboard and achievement pages show.
struct ScoreLine {
  int rank = 0;  // 1 is the best
  std::string player;
  std::int64_t score = 0;
};
struct LeaderboardPage {
  std::vector<ScoreLine> top;     // best first
  std::optional<ScoreLine> mine;  // the signed-in player's line, when they have a score
};
struct AchievementLine {
  std::string id;
  std::int64_t unlockedAt = 0;  // seconds since the epoch
};

// The game's own pages for the service's screens (the menu's leaderboard and achievement pages).
class GamesScreens {
 public:
  virtual ~GamesScreens() = default;
  virtual void showLeaderboardScreen(std::string_view leaderboardId) = 0;  // "" for the list of boards
  virtual void showAchievementScreen() = 0;
};

class GamesService {
 public:
  using Completion = std::function<void(bool accepted)>;
  virtual ~GamesService() = default;
  virtual bool isSignedIn() const = 0;
  // `done` runs on the game thread, at once or in a later frame: true when the service took
  // the score, false when it refused it or could not be reached.
  virtual void reportScore(std::string_view leaderboardId, std::int64_t score, Completion done) = 0;
  virtual void showLeaderboard(std::string_view leaderboardId) = 0;
  // Unlocks an achievement (progress 100). `done` as for reportScore; a service without
  // achievements refuses.
  virtual void reportAchievement(std::string_view /*achievementId*/, Completion done) {
    if (done) done(false);
  }
  virtual void showAchievements() {}

  // Authenticates the player; `done` as for reportScore.
  virtual void signIn(Completion done) {
    if (done) done(false);
  }
  virtual LeaderboardPage leaderboardPage(std::string_view /*leaderboardId*/, int /*limit*/) const { return {}; }
  virtual std::vector<AchievementLine> unlockedAchievements() const { return {}; }
  // Where screen requests go while the menu is up; null when no page can show them.
  virtual void setScreens(GamesScreens* /*screens*/) {}

  // Saved games by name. Opening reports the description, "(null)" for one never written.
  using OpenCompletion = std::function<void(bool opened, std::string_view description)>;
  using ReadCompletion = std::function<void(bool read, std::string_view data)>;
  virtual void openSavedGame(std::string_view /*name*/, OpenCompletion done) {
    if (done) done(false, {});
  }
  // Written with a played time of zero.
  virtual void writeSavedGame(std::string_view /*name*/, std::string_view /*data*/, std::string_view /*description*/,
                              Completion done) {
    if (done) done(false);
  }
  virtual void readSavedGame(std::string_view /*name*/, ReadCompletion done) {
    if (done) done(false, {});
  }
};

// No games service account is connected: the player is signed out, so nothing is reported
// and every waiting best time stays flagged for a later report.
class SignedOutGamesService : public GamesService {
 public:
  bool isSignedIn() const override { return false; }
  void reportScore(std::string_view, std::int64_t, Completion done) override {
    if (done) done(false);
  }
  void showLeaderboard(std::string_view) override {}
  void reportAchievement(std::string_view, Completion done) override {
    if (done) done(false);
  }
};

}  // namespace rb
