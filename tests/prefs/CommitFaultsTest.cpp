// Every file-system call of a commit fails in turn (each write, fsync, rename and link, through
// the FileOps seam): the folder then holds the old state or the new one, complete, with a
// backup that passes its checks and no temporary file; a commit reported done is the new
// state; and the next commit, with the disk well again, saves it.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "PrefsTestSupport.h"
#include "platform/core/Log.h"
#include "platform/prefs/FileOps.h"
#include "platform/prefs/PrefsStore.h"

namespace rb::test {
namespace {

namespace fs = std::filesystem;

// Counts the calls of every kind in order and fails the one numbered `failAt` (from 0).
class FaultyOps : public FileOps {
 public:
  int writeAll(int fd, std::string_view bytes) override { return next() ? EIO : FileOps::writeAll(fd, bytes); }
  int fsync(int fd) override { return next() ? EIO : FileOps::fsync(fd); }
  int rename(const std::string& from, const std::string& to) override {
    return next() ? EIO : FileOps::rename(from, to);
  }
  int link(const std::string& from, const std::string& to) override { return next() ? ENOSPC : FileOps::link(from, to); }
  int calls = 0;
  int failAt = -1;

 private:
  bool next() { return calls++ == failAt; }
};

std::string stateIn(const fs::path& file) {
  const auto values = PrefsStore::parse(readFile(file));
  if (!values) return "(damaged)";
  const auto it = values->find("gameData");
  return it == values->end() ? "(none)" : std::get<std::string>(it->second);
}

void commitFirstState(const fs::path& folder) {
  Log log;
  PrefsStore prefs(folder, log);
  prefs.setString("gameData", "old state");
  ASSERT_TRUE(prefs.flush());
  ASSERT_TRUE(prefs.flush());  // a backup of it too
}

TEST(CommitFaults, EveryFailingCallLeavesTheOldOrTheNewStateComplete) {
  // How many calls a commit makes over an existing state (write, fsyncs, renames, the link).
  int callsPerCommit = 0;
  {
    TempFolder folder;
    commitFirstState(folder.path());
    FaultyOps counting;
    Log log;
    PrefsStore prefs(folder.path(), log, &counting);
    prefs.setString("gameData", "new state");
    ASSERT_TRUE(prefs.flush());
    callsPerCommit = counting.calls;
  }
  ASSERT_GE(callsPerCommit, 5) << "write, fsync, rename, folder fsync and the backup's link at least";

  for (int failAt = 0; failAt < callsPerCommit; ++failAt) {
    SCOPED_TRACE("call " + std::to_string(failAt) + " fails");
    TempFolder folder;
    commitFirstState(folder.path());
    FaultyOps faulty;
    faulty.failAt = failAt;
    Log log;
    PrefsStore prefs(folder.path(), log, &faulty);
    prefs.setString("gameData", "new state");
    const bool done = prefs.flush();
    EXPECT_TRUE(done || log.anyMatches("could not save the progress")) << "a failed commit is said in the log";

    const std::string onDisk = stateIn(prefs.file());
    if (done) {
      EXPECT_EQ(onDisk, "new state");
    } else {
      EXPECT_TRUE(onDisk == "old state" || onDisk == "new state") << onDisk;
    }
    EXPECT_EQ(stateIn(prefs.backupFile()), "old state") << "the backup is the last good file";
    for (const auto& entry : fs::directory_iterator(folder.path()))
      EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();

    // The disk is well again: the same store saves the new state.
    faulty.failAt = -1;
    ASSERT_TRUE(prefs.flush());
    EXPECT_EQ(stateIn(prefs.file()), "new state");
  }
}

}  // namespace
}  // namespace rb::test
