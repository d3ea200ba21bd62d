// The local games service's database on a real file in a temporary folder: best-only scores,
// ranks, achievements unlocked once, saved games, the schema version, and a damaged file set
// aside at open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gamesdb/GamesDatabase.h"

namespace rb::test {
namespace {

namespace fs = std::filesystem;

// Ties a folder's life to the object: the constructor makes it and the destructor removes it with
// everything in it.
class TempFolder {
 public:
  TempFolder() {
    // mkdtemp writes the final name over the X's in place, so the pattern must be a modifiable
    // string and not a literal.
    std::string pattern = (fs::temp_directory_path() / "rb-gamesdb-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ec;
    // The error_code overload reports a failed removal through ec instead of throwing, which
    // matters in a destructor, where an escaping exception would end the program.
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// GoogleTest builds a new fixture for each test, so no test sees another's database file or log
// lines. Databases are locals of the test bodies and close before the folder is removed.
struct Fixture : ::testing::Test {
  TempFolder folder;
  std::vector<std::string> logged;
  fs::path file() const { return folder.path() / "games.db"; }
  GamesDatabase open() {
    // The callback holds a pointer to the fixture, so the database must not outlive it. Each line
    // is copied into a string because a string_view does not own its text.
    return GamesDatabase(file(), [this](std::string_view line) { logged.emplace_back(line); });
  }
};

TEST_F(Fixture, ANewFileOpensWithTheSchema) {
  GamesDatabase db = open();
  ASSERT_TRUE(db.isOpen());
  EXPECT_TRUE(logged.empty());
  EXPECT_TRUE(fs::exists(file()));
}

TEST_F(Fixture, OnlyTheBestScoreOfAPlayerStaysForEitherOrder) {
  struct Case {
    ScoreOrder order;
    std::vector<std::int64_t> posted;
    std::int64_t kept;
    std::int64_t keptAt;  // the time the kept score was posted
  };
  // Posts are timed 1, 2, 3 and so on. In the first case 80110 arrives at time 3 and again at 4,
  // and the kept time must stay 3: an equal score does not replace the stored one. The second case
  // checks the same for a board where higher wins, and the third a single post.
  const Case cases[] = {
      {ScoreOrder::LowerIsBetter, {85240, 90000, 80110, 80110}, 80110, 3},
      {ScoreOrder::HigherIsBetter, {500, 400, 900, 900}, 900, 3},
      {ScoreOrder::LowerIsBetter, {70000}, 70000, 1},
  };
  GamesDatabase db = open();
  ASSERT_TRUE(db.addPlayer("p1", "One", 0));
  int board = 0;
  for (const Case& c : cases) {
    // Each case gets its own board id, because all of them share one database and one player.
    const std::string id = "board" + std::to_string(board++);
    std::int64_t at = 0;
    for (const auto score : c.posted) ASSERT_TRUE(db.postScore(id, c.order, "p1", score, ++at));
    const auto mine = db.playerScore(id, c.order, "p1");
    ASSERT_TRUE(mine.has_value()) << id;
    EXPECT_EQ(mine->score, c.kept) << id;
    EXPECT_EQ(mine->postedAt, c.keptAt) << id;
    // Up to four posts were accepted, yet the board shows one line: a player has one place on a
    // board, not one per post.
    EXPECT_EQ(db.topScores(id, c.order, 10).size(), 1u) << id;
  }
}

TEST_F(Fixture, TopScoresAreInBoardOrderWithRanks) {
  GamesDatabase db = open();
  // The players b and d tie at 85240, posted at times 2 and 4. With lower scores first the ranks
  // are b 1, d 2, a 3, c 4; with higher scores first c leads with 99000.
  const std::vector<std::pair<std::string, std::int64_t>> players = {{"a", 91000}, {"b", 85240}, {"c", 99000}, {"d", 85240}};
  std::int64_t at = 0;
  for (const auto& [id, score] : players) {
    ASSERT_TRUE(db.addPlayer(id, "name-" + id, at));
    ASSERT_TRUE(db.postScore("times", ScoreOrder::LowerIsBetter, id, score, ++at));
    ASSERT_TRUE(db.postScore("exp", ScoreOrder::HigherIsBetter, id, score, at));
  }
  const auto times = db.topScores("times", ScoreOrder::LowerIsBetter, 3);
  ASSERT_EQ(times.size(), 3u);
  EXPECT_EQ(times[0].playerId, "b");  // equal scores: who posted first ranks higher
  EXPECT_EQ(times[1].playerId, "d");
  EXPECT_EQ(times[2].playerId, "a");
  EXPECT_EQ(times[2].rank, 3);
  EXPECT_EQ(times[0].playerName, "name-b");
  // The player c is outside the three lines asked for above, yet still gets rank 4, so a rank
  // counts the whole board and not the page returned.
  EXPECT_EQ(db.playerScore("times", ScoreOrder::LowerIsBetter, "c")->rank, 4);
  // A tie does not share a rank: d has the same score as b but stands one place lower, matching
  // its place in the list.
  EXPECT_EQ(db.playerScore("times", ScoreOrder::LowerIsBetter, "d")->rank, 2);
  EXPECT_EQ(db.topScores("exp", ScoreOrder::HigherIsBetter, 1).front().playerId, "c");
  EXPECT_EQ(db.playerScore("exp", ScoreOrder::HigherIsBetter, "c")->rank, 1);
  EXPECT_FALSE(db.playerScore("times", ScoreOrder::LowerIsBetter, "nobody").has_value());
}

TEST_F(Fixture, AnAchievementIsUnlockedOnceAndKeepsItsFirstDate) {
  GamesDatabase db = open();
  ASSERT_TRUE(db.addPlayer("p1", "One", 0));
  EXPECT_TRUE(db.unlockAchievement("p1", "goal03", 100));
  // Unlocking again reports success although nothing changes. The return value therefore does not
  // tell a caller whether the achievement was new.
  EXPECT_TRUE(db.unlockAchievement("p1", "goal03", 200));
  EXPECT_TRUE(db.unlockAchievement("p1", "goal07", 150));
  const auto unlocked = db.achievements("p1");
  ASSERT_EQ(unlocked.size(), 2u);
  EXPECT_EQ(unlocked[0].id, "goal03");
  // The second call came with 200; the date stays at the first call's 100.
  EXPECT_EQ(unlocked[0].unlockedAt, 100);
  EXPECT_EQ(unlocked[1].id, "goal07");
  // Another player's list is their own.
  ASSERT_TRUE(db.addPlayer("p2", "Two", 0));
  EXPECT_TRUE(db.achievements("p2").empty());
}

TEST_F(Fixture, ASavedGameIsReplacedAndReadBackByNameAcrossOpenings) {
  // The length is given because the bytes contain a zero. Without it the string would end after
  // "state" and the test would no longer show that binary data survives. The count is 5 + 1 + 23 =
  // 29, and must be changed together with the text.
  const std::string bytes("state\0with|all=kinds;of$bytes", 29);
  {
    GamesDatabase db = open();
    ASSERT_TRUE(db.addPlayer("p1", "One", 0));
    // A save that does not exist is no failure: ok is true and game is empty. Callers have to look
    // at both, since ok alone does not mean there is data.
    EXPECT_TRUE(db.readSavedGame("p1", "cloud").ok);
    EXPECT_FALSE(db.readSavedGame("p1", "cloud").game.has_value());
    ASSERT_TRUE(db.writeSavedGame("p1", "cloud", {"old", "d1|10", 0, 5}));
    // The same player and name are written twice; the later data, description and time must
    // replace the earlier ones. The block then closes the database, so the reads below can only be
    // answered from the file.
    ASSERT_TRUE(db.writeSavedGame("p1", "cloud", {bytes, "d2|20", 0, 6}));
  }
  GamesDatabase again = open();  // another device on the same file
  const SavedGameRead read = again.readSavedGame("p1", "cloud");
  ASSERT_TRUE(read.ok);
  ASSERT_TRUE(read.game.has_value());
  EXPECT_EQ(read.game->data, bytes);
  EXPECT_EQ(read.game->description, "d2|20");
  EXPECT_EQ(read.game->modifiedAt, 6);
  EXPECT_FALSE(again.readSavedGame("p1", "other").game.has_value());
}

TEST_F(Fixture, TextThatLooksLikeSqlIsStoredAsText) {
  GamesDatabase db = open();
  // Pasted into a statement, the quote and bracket would close the text early and the rest would
  // run as SQL. The name has to come back character for character, and the board id with its quote
  // and dashes must find its scores again.
  const std::string name = "x'); DROP TABLE scores; --";
  ASSERT_TRUE(db.addPlayer(name, name, 0));
  ASSERT_TRUE(db.postScore("b'--", ScoreOrder::LowerIsBetter, name, 5, 1));
  // at() throws when the list is empty, so a lost score fails the test instead of reading past the
  // end.
  EXPECT_EQ(db.topScores("b'--", ScoreOrder::LowerIsBetter, 5).at(0).playerName, name);
}

// A file that is not a database is set aside whole and a new database takes its place; a
// sound one is opened as it is.
TEST_F(Fixture, ADamagedFileIsSetAsideAndANewOneMade) {
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the database opens it.
  std::ofstream(file(), std::ios::binary) << std::string(4096, '\x5a');
  {
    GamesDatabase db = open();
    ASSERT_TRUE(db.isOpen());
    ASSERT_TRUE(db.setAside().has_value());
    EXPECT_TRUE(fs::exists(*db.setAside()));
    // The size equals what was written above, so the old content was kept and not truncated or
    // overwritten.
    EXPECT_EQ(fs::file_size(*db.setAside()), 4096u);
    // Only this part of the name is checked; what follows it is left open.
    EXPECT_NE(db.setAside()->filename().string().find("games.db.damaged-"), std::string::npos);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("set aside"), std::string::npos);
    EXPECT_TRUE(db.addPlayer("p1", "One", 0));
    EXPECT_TRUE(db.postScore("b", ScoreOrder::LowerIsBetter, "p1", 1, 1));
  }
  // Cleared so that the check below sees only lines from the second opening. That opening must set
  // nothing aside and still find the score written before.
  logged.clear();
  GamesDatabase sound = open();
  EXPECT_FALSE(sound.setAside().has_value());
  EXPECT_TRUE(logged.empty());
  EXPECT_EQ(sound.playerScore("b", ScoreOrder::LowerIsBetter, "p1")->score, 1);
}

TEST_F(Fixture, AFolderThatCannotHoldTheFileLeavesTheDatabaseClosed) {
  // The parent folder "missing" is not created by the test, so the file cannot be made there. The
  // constructor does not throw; the closed state shows in isOpen, and later calls answer false.
  GamesDatabase db(folder.path() / "missing" / "games.db", [this](std::string_view line) { logged.emplace_back(line); });
  EXPECT_FALSE(db.isOpen());
  EXPECT_FALSE(db.addPlayer("p1", "One", 0));
  EXPECT_FALSE(db.postScore("b", ScoreOrder::LowerIsBetter, "p1", 1, 1));
  // Here ok is false, unlike for a save that was merely never written, so a caller can tell an
  // unusable database from an empty slot.
  EXPECT_FALSE(db.readSavedGame("p1", "cloud").ok);
  ASSERT_FALSE(logged.empty());
  EXPECT_NE(logged.back().find("cannot open"), std::string::npos);
}

}  // namespace
}  // namespace rb::test
