#pragma once
// The online games service as the game sees it: the player's sign-in state, score reports to
// leaderboards (the completion tells whether the service took the score), the leaderboard
// screen and achievements. The app provides one as an engine service.
#include <cstdint>
#include <functional>
#include <string_view>

namespace rb {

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
