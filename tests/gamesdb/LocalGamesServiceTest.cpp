// The local games service over a real database file: nothing is taken before sign-in, time
// boards keep the lowest score and the others the highest, achievements are listed once, and the
// saved game reads "(null)" until it is written; two services on one file see each other's copy.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "services/LocalGamesService.h"

namespace rb::test {
namespace {

namespace fs = std::filesystem;

// Every test gets its own folder and a clock it moves by hand, so stored dates are exact numbers
// and do not depend on when the test runs.
struct ServiceFixture : ::testing::Test {
  fs::path folder;
  Log log;
  std::int64_t clock = 1000;

  ServiceFixture() {
    std::string pattern = (fs::temp_directory_path() / "rb-gamesvc-XXXXXX").string();
    folder = ::mkdtemp(pattern.data());
  }
  ~ServiceFixture() override {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  LocalGamesService make() {
    // The clock is passed as a function that reads the fixture's field at each call, so a test
    // changes the service's time by assigning to it. The board listed here, time01, is the one on
    // which the lowest score wins; a board not listed keeps the highest.
    return LocalGamesService(folder / LocalGamesService::kFileName, log, {"time01"}, "Player", [this] { return clock; });
  }
};

// Runs a call and returns what its completion reported, or an empty optional if the completion was
// not run. Comparing with false therefore fails for a call that stayed silent, and does not
// mistake silence for a refusal. The completion writes to a local variable, so it must run before
// the call returns.
std::optional<bool> answer(const std::function<void(GamesService::Completion)>& call) {
  std::optional<bool> got;
  call([&got](bool ok) { got = ok; });
  return got;
}

TEST_F(ServiceFixture, NothingIsTakenBeforeSignIn) {
  LocalGamesService games = make();
  EXPECT_FALSE(games.isSignedIn());
  // A refused call still runs its completion with false, so a caller that waits for the answer is
  // not left hanging.
  EXPECT_EQ(answer([&](auto done) { games.reportScore("time01", 85240, done); }), false);
  EXPECT_EQ(answer([&](auto done) { games.reportAchievement("goal01", done); }), false);
  EXPECT_EQ(answer([&](auto done) { games.writeSavedGame("cloud", "x", "d|1", done); }), false);
  // The page is empty because the score above was refused; it was not stored for later either.
  EXPECT_TRUE(games.leaderboardPage("time01", 10).top.empty());
  EXPECT_EQ(answer([&](auto done) { games.signIn(done); }), true);
  EXPECT_TRUE(games.isSignedIn());
}

TEST_F(ServiceFixture, TimeBoardsKeepTheLowestAndOtherBoardsTheHighest) {
  LocalGamesService games = make();
  // No one needs the answer here, so an empty completion is passed; the service has to accept
  // that.
  games.signIn({});
  struct Post {
    const char* board;
    std::int64_t score;
    std::int64_t shown;  // the player's line afterwards
  };
  // On time01 the line goes 85240, stays there after the slower 90000, then drops to 80000. On
  // experience it goes 300, stays there after 100, then rises to 900. Both boards take a better, a
  // worse and a better score.
  const Post posts[] = {{"time01", 85240, 85240}, {"time01", 90000, 85240}, {"time01", 80000, 80000},
                        {"experience", 300, 300},  {"experience", 100, 300},  {"experience", 900, 900}};
  for (const Post& p : posts) {
    ++clock;
    // A worse score is still answered with true: the answer says that the report was taken, not
    // that the line changed.
    EXPECT_EQ(answer([&](auto done) { games.reportScore(p.board, p.score, done); }), true) << p.board << p.score;
    const LeaderboardPage page = games.leaderboardPage(p.board, 10);
    ASSERT_TRUE(page.mine.has_value());
    EXPECT_EQ(page.mine->score, p.shown) << p.board << " after " << p.score;
    EXPECT_EQ(page.mine->rank, 1);
    // Still a single line after several reports, since the player's own score is updated and not
    // added again.
    ASSERT_EQ(page.top.size(), 1u);
    EXPECT_EQ(page.top[0].player, "Player");
  }
}

TEST_F(ServiceFixture, AchievementsAreListedOnceWithTheirFirstDate) {
  LocalGamesService games = make();
  games.signIn({});
  EXPECT_EQ(answer([&](auto done) { games.reportAchievement("goal05", done); }), true);
  // The clock moves between the two reports, so the 1000 expected below can only come from the
  // first.
  clock = 5000;
  EXPECT_EQ(answer([&](auto done) { games.reportAchievement("goal05", done); }), true);
  const auto lines = games.unlockedAchievements();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].id, "goal05");
  EXPECT_EQ(lines[0].unlockedAt, 1000);
}

TEST_F(ServiceFixture, TheSavedGameIsNullUntilWrittenAndSharedThroughTheFile) {
  LocalGamesService first = make();
  first.signIn({});
  std::string description;
  bool opened = false;
  first.openSavedGame("cloud", [&](bool ok, std::string_view d) {
    // The results are kept in locals, and the description is copied into a string, because the
    // string_view is not known to live beyond the callback.
    opened = ok;
    description = d;
  });
  EXPECT_TRUE(opened);
  EXPECT_EQ(description, "(null)");
  // Starts as true so that the false expected below proves the callback ran. Opening a save that
  // was never written succeeds, while reading it reports failure.
  bool read = true;
  first.readSavedGame("cloud", [&](bool ok, std::string_view) { read = ok; });
  EXPECT_FALSE(read);  // nothing to read yet

  EXPECT_EQ(answer([&](auto done) { first.writeSavedGame("cloud", "STATE", "24.12.2026 08:00|750", done); }), true);
  // The first service is still open here, so this also covers two services holding the same file
  // at once. What one has written must be visible to the other without the first being closed.
  LocalGamesService second = make();  // another device on the same file
  second.signIn({});
  second.openSavedGame("cloud", [&](bool, std::string_view d) { description = d; });
  EXPECT_EQ(description, "24.12.2026 08:00|750");
  std::string data;
  // The flag was left false by the earlier read, so true can only come from this callback.
  second.readSavedGame("cloud", [&](bool ok, std::string_view d) {
    read = ok;
    data = d;
  });
  EXPECT_TRUE(read);
  EXPECT_EQ(data, "STATE");
}

}  // namespace
}  // namespace rb::test
