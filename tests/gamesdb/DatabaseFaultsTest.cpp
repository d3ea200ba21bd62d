// The games service on a real SQLite file when the file is not its own for a moment: another
// process holds the write lock (another game on a shared --cloud-dir), or the disk is full.
// Every write then fails with a log line naming the cause, the file keeps the copy it had, a
// read still answers, and once the lock or the space is back the next write goes through.
#include <gtest/gtest.h>

#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "services/LocalGamesService.h"

namespace rb::test {
namespace {

namespace fs = std::filesystem;

fs::path tempFolder() {
  std::string pattern = (fs::temp_directory_path() / "rb-dbfaults-XXXXXX").string();
  return ::mkdtemp(pattern.data());
}

// Another process that holds the database's write lock until released.
class LockHolder {
 public:
  explicit LockHolder(const fs::path& file) {
    int locked[2], release[2];
    if (::pipe(locked) != 0 || ::pipe(release) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(locked[0]);
      ::close(release[1]);
      sqlite3* db = nullptr;
      char done = 0;
      const bool ok = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                      sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
      done = ok ? 'L' : 'F';
      if (::write(locked[1], &done, 1) != 1) ::_exit(2);
      if (::read(release[0], &done, 1) < 0) ::_exit(3);
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      sqlite3_close(db);
      ::_exit(0);
    }
    ::close(locked[1]);
    ::close(release[0]);
    release_ = release[1];
    char answer = 0;
    held_ = ::read(locked[0], &answer, 1) == 1 && answer == 'L';
    ::close(locked[0]);
  }
  ~LockHolder() { release(); }
  bool held() const { return held_; }
  void release() {
    if (pid_ <= 0) return;
    const char go = 'R';
    (void)!::write(release_, &go, 1);
    ::close(release_);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int release_ = -1;
  bool held_ = false;
};

std::optional<bool> written(LocalGamesService& games, std::string_view data, std::string_view description) {
  std::optional<bool> got;
  games.writeSavedGame("cloud", data, description, [&](bool ok) { got = ok; });
  return got;
}

std::string readBack(LocalGamesService& games) {
  std::string data = "<not read>";
  games.readSavedGame("cloud", [&](bool ok, std::string_view d) {
    if (ok) data = d;
  });
  return data;
}

std::string description(LocalGamesService& games) {
  std::string text = "<not opened>";
  games.openSavedGame("cloud", [&](bool ok, std::string_view d) {
    if (ok) text = d;
  });
  return text;
}

TEST(DatabaseFaults, AWriteLockHeldByAnotherProcessFailsTheWritesAndKeepsTheCopy) {
  const fs::path folder = tempFolder();
  Log log;
  LocalGamesService games(folder / LocalGamesService::kFileName, log, {"time01"}, "Player", [] { return 1000; });
  games.signIn({});
  ASSERT_TRUE(games.isSignedIn());
  ASSERT_EQ(written(games, "FIRST", "24.12.2026 08:00|100"), true);
  {
    LockHolder other(folder / LocalGamesService::kFileName);
    ASSERT_TRUE(other.held());
    EXPECT_EQ(written(games, "SECOND", "24.12.2026 09:00|300"), false);
    std::optional<bool> posted;
    games.reportScore("time01", 85240, [&](bool ok) { posted = ok; });
    EXPECT_EQ(posted, false);
    EXPECT_TRUE(log.anyMatches("games service: could not write the saved game in .*games\\.db \\(database is locked\\)"));
    // Readers go on beside the writer (WAL): the copy is the one written before.
    EXPECT_EQ(description(games), "24.12.2026 08:00|100");
    EXPECT_EQ(readBack(games), "FIRST");
  }
  EXPECT_EQ(written(games, "SECOND", "24.12.2026 09:00|300"), true);
  EXPECT_EQ(readBack(games), "SECOND");
  EXPECT_FALSE(log.anyMatches("damaged database"));
  fs::remove_all(folder);
}

// In a child with a mount namespace of its own: a 512 KB tmpfs holds the database, then a
// filler takes the rest of it. Returns the child's exit code: 0 passed, 77 no namespace here.
bool writeText(const char* path, const std::string& text) {
  std::ofstream out(path);
  return static_cast<bool>(out << text << std::flush);
}

int fullDiskScenario(const fs::path& mountPoint) {
  const auto uid = ::getuid();
  const auto gid = ::getgid();
  if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return 77;
  // The same user inside, so the files on the small filesystem are ours.
  if (!writeText("/proc/self/setgroups", "deny") || !writeText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
      !writeText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
    return 77;
  if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return 77;
  if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=512k") != 0) return 77;
  Log log;
  LocalGamesService games(mountPoint / LocalGamesService::kFileName, log, {"time01"}, "Player", [] { return 1000; });
  games.signIn({});
  if (!games.isSignedIn() || written(games, "FIRST", "d|100") != true) {
    for (const auto& line : log.lines()) std::fprintf(stderr, "%s\n", line.c_str());
    return 10;
  }
  {
    std::ofstream filler(mountPoint / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
  }
  const std::string big(64 * 1024, 'S');  // more than any page the file has free
  if (written(games, big, "d|300") != false) return 11;
  if (!log.anyMatches("games service: could not write the saved game in .* \\(database or disk is full\\)")) return 12;
  if (readBack(games) != "FIRST" || description(games) != "d|100") return 13;
  fs::remove(mountPoint / "filler");
  if (written(games, big, "d|300") != true || readBack(games) != big) return 14;
  if (log.anyMatches("damaged database")) return 15;
  return 0;
}

TEST(DatabaseFaults, AFullDiskFailsTheWriteAndKeepsTheCopyUntilThereIsRoomAgain) {
  const fs::path folder = tempFolder();
  const pid_t child = ::fork();
  if (child == 0) ::_exit(fullDiskScenario(folder));
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  fs::remove_all(folder);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no user and mount namespace for a small filesystem here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "step that failed: 10 first write, 11 write on the full disk, 12 its log "
                                       "line, 13 the copy kept, 14 write after room is back, 15 set aside";
}

}  // namespace
}  // namespace rb::test
