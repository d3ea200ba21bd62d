#pragma once
// The local games service's database: players, leaderboards, achievements and named saved
// games in one SQLite file, which several data folders may share (that is how "another device"
// is tested on one machine).
//
// Design: every statement is prepared with bound parameters; the file runs in WAL mode with a
// busy time-out, so two games on one file wait for each other instead of failing. Opening runs
// a quick integrity check and reads the schema version ("PRAGMA user_version"): a file that is
// not a database, fails the check or carries a newer schema is moved aside as
// "<file>.damaged-<seconds>" and a fresh one is made; a file that is only busy or unreadable is
// left alone and the database stays closed for this run. The game never stops for either. Operations
// report failure (locked, disk full, read-only) by their result and leave the file as it was.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace rb {

struct LeaderboardEntry {
  int rank = 0;  // 1 is the best
  std::string playerId;
  std::string playerName;
  std::int64_t score = 0;
  std::int64_t postedAt = 0;  // seconds since the epoch
};

struct UnlockedAchievement {
  std::string id;
  std::int64_t unlockedAt = 0;  // seconds since the epoch
};

struct SavedGame {
  std::string data;
  std::string description;
  std::int64_t playedTimeMs = 0;
  std::int64_t modifiedAt = 0;  // seconds since the epoch
};

// A read that can fail (`ok` false) or find nothing (`game` empty).
struct SavedGameRead {
  bool ok = false;
  std::optional<SavedGame> game;
};

enum class ScoreOrder { LowerIsBetter, HigherIsBetter };

class GamesDatabase {
 public:
  static constexpr int kSchemaVersion = 1;
  using LogLine = std::function<void(std::string_view)>;

  // Opens or creates `file` (its folder must exist). A damaged file is set aside and recreated;
  // when even that fails the database stays closed and every operation fails.
  GamesDatabase(std::filesystem::path file, LogLine log);
  GamesDatabase(const GamesDatabase&) = delete;
  GamesDatabase& operator=(const GamesDatabase&) = delete;
  ~GamesDatabase();

  bool isOpen() const { return db_ != nullptr; }
  const std::filesystem::path& file() const { return file_; }
  // Where the last damaged file was moved, if one was set aside at open.
  const std::optional<std::filesystem::path>& setAside() const { return setAside_; }

  // Adds the player, or renames one already known.
  bool addPlayer(std::string_view playerId, std::string_view name, std::int64_t now);
  // Keeps only the player's best score on `board`; a worse score is taken but changes nothing.
  bool postScore(std::string_view board, ScoreOrder order, std::string_view playerId, std::int64_t score,
                 std::int64_t now);
  // The best `limit` scores of a board, best first (ties by who posted first).
  std::vector<LeaderboardEntry> topScores(std::string_view board, ScoreOrder order, int limit) const;
  std::optional<LeaderboardEntry> playerScore(std::string_view board, ScoreOrder order,
                                              std::string_view playerId) const;
  // Unlocks once: a second unlock succeeds and keeps the first date.
  bool unlockAchievement(std::string_view playerId, std::string_view achievementId, std::int64_t now);
  std::vector<UnlockedAchievement> achievements(std::string_view playerId) const;
  // Writes or replaces the player's saved game `name`.
  bool writeSavedGame(std::string_view playerId, std::string_view name, const SavedGame& game);
  SavedGameRead readSavedGame(std::string_view playerId, std::string_view name) const;

 private:
  bool written(std::string_view what, bool ok) const;
  struct Closer {
    void operator()(sqlite3* db) const;
  };
  enum class Opening { Ready, Damaged, Unavailable };
  Opening openAndCheck();
  bool createSchema();
  void setDamagedAside();

  std::filesystem::path file_;
  LogLine log_;
  std::unique_ptr<sqlite3, Closer> db_;
  std::optional<std::filesystem::path> setAside_;
};

}  // namespace rb
