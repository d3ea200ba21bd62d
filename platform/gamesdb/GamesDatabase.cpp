/*
 * Stores players, scores, achievements and saved games in SQLite, and keeps the game running when
 * the file cannot be used. The constructor opens and checks the file, and on damage moves it away
 * and tries once more; if that fails too, db_ stays null. Every operation builds a short-lived
 * Statement on db_, and a null handle makes its step return an error, so callers need no open
 * check. Writes pass their result through written, which logs failures, while reads report only
 * through what they return.
 */
#include "platform/gamesdb/GamesDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <system_error>
#include <utility>

namespace rb {
namespace {

// How long SQLite keeps retrying a locked file before a statement fails as busy.
constexpr int kBusyTimeoutMs = 2000;

// One prepared statement, its parameters bound by position (1-based), finalized on scope exit.
class Statement {
 public:
  // A null database or a failed prepare leaves stmt_ null. Binds then do nothing and step returns
  // SQLITE_ERROR, so a call chain needs no checks in between. The length is passed because a
  // string_view need not end in a zero byte.
  Statement(sqlite3* db, std::string_view sql) {
    if (db != nullptr) sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(stmt_); }

  bool valid() const { return stmt_ != nullptr; }
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view may die before the statement is
  // stepped.
  Statement& bind(int at, std::string_view text) {
    if (stmt_ != nullptr)
      sqlite3_bind_text(stmt_, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& bind(int at, std::int64_t value) {
    if (stmt_ != nullptr) sqlite3_bind_int64(stmt_, at, value);
    return *this;
  }
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int step() { return stmt_ == nullptr ? SQLITE_ERROR : sqlite3_step(stmt_); }
  bool run() { return step() == SQLITE_DONE; }
  // Columns count from 0, unlike parameters. The text is fetched before its size because fetching
  // may convert the value, and the size must be that of the converted text.
  std::string text(int column) const {
    const auto* chars = sqlite3_column_text(stmt_, column);
    return chars == nullptr ? std::string{}
                            : std::string(reinterpret_cast<const char*>(chars),
                                          static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
  }
  std::string blob(int column) const {
    const void* bytes = sqlite3_column_blob(stmt_, column);
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column));
    return bytes == nullptr ? std::string{} : std::string(static_cast<const char*>(bytes), size);
  }
  Statement& bindBlob(int at, std::string_view bytes) {
    if (stmt_ != nullptr)
      sqlite3_bind_blob(stmt_, at, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    return *this;
  }
  std::int64_t integer(int column) const { return sqlite3_column_int64(stmt_, column); }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// SQLite compiles just the first statement of a text, so each call must pass exactly one.
bool execute(sqlite3* db, std::string_view sql) { return Statement(db, sql).run(); }

// Each entry is one statement, run in order by createSchema. The (board, player) key allows one
// score per player and board, which the score upsert relies on for its conflict. A change here
// needs a new kSchemaVersion, since files already at the current version skip these statements.
constexpr std::string_view kSchema[] = {
    "CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, name TEXT NOT NULL, created_at INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS scores (board TEXT NOT NULL, player TEXT NOT NULL REFERENCES players(id), "
    "score INTEGER NOT NULL, posted_at INTEGER NOT NULL, PRIMARY KEY (board, player))",
    "CREATE INDEX IF NOT EXISTS scores_by_board ON scores (board, score)",
    "CREATE TABLE IF NOT EXISTS achievements (player TEXT NOT NULL REFERENCES players(id), "
    "id TEXT NOT NULL, unlocked_at INTEGER NOT NULL, PRIMARY KEY (player, id))",
    "CREATE TABLE IF NOT EXISTS saved_games (player TEXT NOT NULL REFERENCES players(id), name TEXT NOT NULL, "
    "data BLOB NOT NULL, description TEXT NOT NULL, played_ms INTEGER NOT NULL, modified_at INTEGER NOT NULL, "
    "PRIMARY KEY (player, name))",
};

// Each board ordering has its own complete statement text: no SQL is ever put together at run time.
#define RB_UPSERT(op)                                                                                      \
  "INSERT INTO scores (board, player, score, posted_at) VALUES (?1, ?2, ?3, ?4) "                          \
  "ON CONFLICT(board, player) DO UPDATE SET score = excluded.score, posted_at = excluded.posted_at "       \
  "WHERE excluded.score " op " scores.score"
// The direction applies to the score alone; equal scores list the earlier post first in both
// orders.
#define RB_TOP(dir)                                                                                        \
  "SELECT s.player, p.name, s.score, s.posted_at FROM scores s JOIN players p ON p.id = s.player "        \
  "WHERE s.board = ?1 ORDER BY s.score " dir ", s.posted_at ASC LIMIT ?2"
// Column 4 counts the rows that beat this one: a better score, or an equal one posted earlier.
// With lower better and scores 50 at time 10, 60 at 20 and 60 at 30, the last row counts 2, and
// playerScore adds 1 to give rank 3.
#define RB_RANKED(op)                                                                                      \
  "SELECT s.player, p.name, s.score, s.posted_at, "                                                        \
  "(SELECT COUNT(*) FROM scores o WHERE o.board = s.board AND (o.score " op " s.score "                    \
  "OR (o.score = s.score AND o.posted_at < s.posted_at))) "                                                \
  "FROM scores s JOIN players p ON p.id = s.player WHERE s.board = ?1 AND s.player = ?2"

struct OrderedStatements {
  std::string_view upsert, top, ranked;
};
// The comparison and the sort direction must agree: "<" goes with ASC and ">" with DESC, or the
// kept score, the list and the rank would contradict each other.
constexpr OrderedStatements kLowerIsBetter{RB_UPSERT("<"), RB_TOP("ASC"), RB_RANKED("<")};
constexpr OrderedStatements kHigherIsBetter{RB_UPSERT(">"), RB_TOP("DESC"), RB_RANKED(">")};
#undef RB_UPSERT
#undef RB_TOP
#undef RB_RANKED

const OrderedStatements& statementsFor(ScoreOrder order) {
  return order == ScoreOrder::LowerIsBetter ? kLowerIsBetter : kHigherIsBetter;
}

}  // namespace

void GamesDatabase::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

// One retry only. If the damaged file could not be moved, the second check finds it again and the
// database stays closed.
GamesDatabase::GamesDatabase(std::filesystem::path file, LogLine log) : file_(std::move(file)), log_(std::move(log)) {
  Opening result = openAndCheck();
  if (result == Opening::Damaged) {
    setDamagedAside();
    result = openAndCheck();
  }
  if (result != Opening::Ready) {
    db_.reset();
    if (log_) log_("games service: cannot open its database " + file_.string() + "; playing signed out");
  }
}

GamesDatabase::~GamesDatabase() = default;

// Damaged: not a database, a failed check or a newer schema. Busy or unreadable files are
// Unavailable and stay where they are: they may be fine for the next start.
GamesDatabase::Opening GamesDatabase::openAndCheck() {
  // The player's own file: made private before SQLite creates it with the umask's mode (its
  // journal files take the database's mode).
  if (const int fd = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); fd >= 0) ::close(fd);
  // SQLite usually hands back a handle even when opening fails, and it must still be closed, so
  // db_ takes it before the result is looked at.
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db_.reset(raw);
  if (opened != SQLITE_OK) return Opening::Unavailable;
  // Set before the first statement, so that the checks below also wait for a lock.
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  // The mask reduces an extended code to its primary one: 267 (SQLITE_CORRUPT_VTAB) & 0xff is 11,
  // SQLITE_CORRUPT.
  const auto failure = [raw] {
    const int code = sqlite3_errcode(raw) & 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? Opening::Damaged : Opening::Unavailable;
  };
  {
    // Opening does not read the file's contents, so a file that is no database first shows itself
    // here. The braces finalize each check before the next step, as SQLite refuses to switch to
    // WAL while another statement is reading.
    Statement check(raw, "PRAGMA quick_check");
    const int step = check.step();
    if (step != SQLITE_ROW) return failure();
    if (check.text(0) != "ok") return Opening::Damaged;
  }
  // A newly created file reads as version 0, which leads to createSchema below.
  std::int64_t found = 0;
  {
    Statement version(raw, "PRAGMA user_version");
    if (version.step() != SQLITE_ROW) return failure();
    found = version.integer(0);
  }
  if (found > kSchemaVersion) return Opening::Damaged;
  {
    Statement wal(raw, "PRAGMA journal_mode=WAL");
    if (wal.step() != SQLITE_ROW) return failure();
  }
  execute(raw, "PRAGMA foreign_keys=ON");
  if (found == kSchemaVersion || createSchema()) return Opening::Ready;
  return failure();
}

// Tables and version number commit together, so a file never carries the version without its
// tables. BEGIN IMMEDIATE takes the write lock at once: of two games creating the same file, the
// second waits, then passes over the existing tables through IF NOT EXISTS.
bool GamesDatabase::createSchema() {
  sqlite3* db = db_.get();
  if (!execute(db, "BEGIN IMMEDIATE")) return false;
  for (const auto sql : kSchema) {
    if (!execute(db, sql)) {
      execute(db, "ROLLBACK");
      return false;
    }
  }
  // A pragma takes no bound parameter: the version is spelled out, and must follow the constant.
  static_assert(kSchemaVersion == 1, "write the new schema version below");
  if (!execute(db, "PRAGMA user_version=1") || !execute(db, "COMMIT")) {
    execute(db, "ROLLBACK");
    return false;
  }
  return true;
}

// Closes the connection before renaming, so SQLite no longer holds the file. A file "games.db"
// becomes "games.db.damaged-1700000000" when the clock reads that many seconds.
void GamesDatabase::setDamagedAside() {
  db_.reset();
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  std::filesystem::path target = file_;
  target += ".damaged-" + std::to_string(seconds);
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  std::filesystem::rename(file_, target, ec);
  // The log and shared-memory files belong to the old database and must not be left beside the new
  // one. Their errors go to a separate code, so that `ec` still tells how the main rename went.
  for (const char* side : {"-wal", "-shm"}) {
    std::filesystem::path from = file_;
    from += side;
    std::filesystem::path to = target;
    to += side;
    std::error_code ignored;
    if (std::filesystem::exists(from, ignored)) std::filesystem::rename(from, to, ignored);
  }
  if (ec) {
    if (log_) log_("games service: damaged database " + file_.string() + " could not be set aside: " + ec.message());
    return;
  }
  setAside_ = target;
  if (log_) log_("games service: damaged database set aside as " + target.string() + "; starting a new one");
}

// A write that failed (the file locked by another game past the busy time-out, a full disk, a
// read-only file) says what SQLite found; the file keeps what it had. A database that never
// opened said so once, at the open.
bool GamesDatabase::written(std::string_view what, bool ok) const {
  // The Statement in the caller's argument lives until the whole expression ends, so it is not yet
  // finalized when the error message is read here.
  if (!ok && log_ && db_ != nullptr)
    log_("games service: could not " + std::string(what) + " in " + file_.string() + " (" + sqlite3_errmsg(db_.get()) +
         ")");
  return ok;
}

// A rename leaves created_at alone; `now` counts only for a new player.
bool GamesDatabase::addPlayer(std::string_view playerId, std::string_view name, std::int64_t now) {
  return written("add the player", Statement(db_.get(),
                   "INSERT INTO players (id, name, created_at) VALUES (?1, ?2, ?3) "
                   "ON CONFLICT(id) DO UPDATE SET name = excluded.name")
      .bind(1, playerId)
      .bind(2, name)
      .bind(3, now)
      .run());
}

// The player must have been added before, or the foreign key refuses the row. With lower better
// and 90 stored, posting 80 replaces score and time, while 90 or 95 changes neither and still
// returns true.
bool GamesDatabase::postScore(std::string_view board, ScoreOrder order, std::string_view playerId,
                              std::int64_t score, std::int64_t now) {
  return written("post a score",
                 Statement(db_.get(), statementsFor(order).upsert).bind(1, board).bind(2, playerId).bind(3, score).bind(4, now).run());
}

// Ranks are row positions: the list is empty at the first row, giving 1. A limit of 0 yields
// nothing and a negative one means no limit in SQLite. An error ends the loop as the last row
// does, so an empty list may also mean a failed read.
std::vector<LeaderboardEntry> GamesDatabase::topScores(std::string_view board, ScoreOrder order, int limit) const {
  Statement query(db_.get(), statementsFor(order).top);
  query.bind(1, board).bind(2, static_cast<std::int64_t>(limit));
  std::vector<LeaderboardEntry> entries;
  while (query.step() == SQLITE_ROW) {
    entries.push_back({static_cast<int>(entries.size()) + 1, query.text(0), query.text(1), query.integer(2),
                       query.integer(3)});
  }
  return entries;
}

// Empty both when the player has no score on the board and when the read fails.
std::optional<LeaderboardEntry> GamesDatabase::playerScore(std::string_view board, ScoreOrder order,
                                                           std::string_view playerId) const {
  Statement query(db_.get(), statementsFor(order).ranked);
  query.bind(1, board).bind(2, playerId);
  if (query.step() != SQLITE_ROW) return std::nullopt;
  return LeaderboardEntry{static_cast<int>(query.integer(4)) + 1, query.text(0), query.text(1), query.integer(2),
                          query.integer(3)};
}

// OR IGNORE passes over the duplicate key but not the foreign key, so an unknown player still
// makes this fail.
bool GamesDatabase::unlockAchievement(std::string_view playerId, std::string_view achievementId, std::int64_t now) {
  return written("unlock an achievement",
                 Statement(db_.get(), "INSERT OR IGNORE INTO achievements (player, id, unlocked_at) VALUES (?1, ?2, ?3)")
                     .bind(1, playerId)
                     .bind(2, achievementId)
                     .bind(3, now)
                     .run());
}

// Oldest first; unlocks of the same second are ordered by id, which keeps the list stable between
// calls.
std::vector<UnlockedAchievement> GamesDatabase::achievements(std::string_view playerId) const {
  Statement query(db_.get(), "SELECT id, unlocked_at FROM achievements WHERE player = ?1 ORDER BY unlocked_at, id");
  query.bind(1, playerId);
  std::vector<UnlockedAchievement> found;
  while (query.step() == SQLITE_ROW) found.push_back({query.text(0), query.integer(1)});
  return found;
}

// Replaces the whole row without comparing modified_at: the last write wins, even with an older
// date.
bool GamesDatabase::writeSavedGame(std::string_view playerId, std::string_view name, const SavedGame& game) {
  return written("write the saved game", Statement(db_.get(),
                   "INSERT OR REPLACE INTO saved_games (player, name, data, description, played_ms, modified_at) "
                   "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
      .bind(1, playerId)
      .bind(2, name)
      .bindBlob(3, game.data)
      .bind(4, game.description)
      .bind(5, game.playedTimeMs)
      .bind(6, game.modifiedAt)
      .run());
}

// Tells a missing save from a failed read: SQLITE_DONE gives ok with no game, any other result
// without a row gives ok false.
SavedGameRead GamesDatabase::readSavedGame(std::string_view playerId, std::string_view name) const {
  Statement query(db_.get(),
                  "SELECT data, description, played_ms, modified_at FROM saved_games WHERE player = ?1 AND name = ?2");
  query.bind(1, playerId).bind(2, name);
  const int result = query.step();
  if (result == SQLITE_DONE) return {true, std::nullopt};
  if (result != SQLITE_ROW) return {};
  return {true, SavedGame{query.blob(0), query.text(1), query.integer(2), query.integer(3)}};
}

}  // namespace rb
