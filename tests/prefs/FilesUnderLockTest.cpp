// The player's other files (the analytics log, the reminder) go the store's way: under the data
// folder's lock, through its atomic and durable write. Without the lock they are not written;
// a write that fails at any step leaves the file as it was, and what waited is written later.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "PrefsTestSupport.h"
#include "platform/core/Log.h"
#include "platform/prefs/FileOps.h"
#include "platform/prefs/PrefsStore.h"
#include "services/DesktopNotifier.h"
#include "services/FileAnalytics.h"
#include "services/LocalNotifications.h"

namespace rb::test {
namespace {

namespace fs = std::filesystem;

// Fails every call of one kind while `failing` is set.
class FailingOps : public FileOps {
 public:
  // The three stages of an atomic write, in the order they run. The chosen one returns an error
  // number without touching the disk, while the other two still do their real work.
  enum class Step { Write, Sync, Rename };
  Step step = Step::Write;
  // Kept apart from `step` so that a test can let one write succeed, break the next and then mend
  // the disk, all with the same store.
  bool failing = false;
  int writeAll(int fd, std::string_view bytes) override {
    return failing && step == Step::Write ? ENOSPC : FileOps::writeAll(fd, bytes);
  }
  int fsync(int fd) override { return failing && step == Step::Sync ? EIO : FileOps::fsync(fd); }
  int rename(const std::string& from, const std::string& to) override {
    return failing && step == Step::Rename ? EIO : FileOps::rename(from, to);
  }
};

unsigned modeOf(const fs::path& path) {
  struct stat st {};
  // A missing file gives 0, which can never pass for the expected 0600. The mask drops the file
  // type bits.
  return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777u) : 0u;
}

Reminder reminder() {
  Reminder r;
  r.title = "Come back";
  r.body = "The mountain waits";
  r.delay = std::chrono::seconds(3600);
  return r;
}

TEST(FilesUnderLock, WithoutTheLockNeitherTheAnalyticsNorTheReminderIsWritten) {
  TempFolder folder;
  // A directory where the lock file belongs keeps the store from taking its lock, which leaves it
  // unwritable.
  fs::create_directory(folder.path() / "lock");
  Log log;
  PrefsStore prefs(folder.path(), log);
  ASSERT_FALSE(prefs.writable());
  {
    // The block ends the analytics before the folder is listed, so a write made on destruction
    // would show up there too.
    FileAnalytics analytics(folder.path() / "analytics.jsonl");
    // The store is handed over as a function that returns a pointer, so it can be asked for at the
    // time of use and may by then be null.
    analytics.keepUnder([&] { return &prefs; });
    analytics.customEvent("MENU_OPEN");
    analytics.flush();
    EXPECT_FALSE(analytics.waiting().empty());  // kept for a run that holds the lock
  }
  RecordingNotifier notifier(&log);
  LocalNotifications reminders(folder.path() / "reminders.json", notifier, log, [] { return std::int64_t{1000}; });
  reminders.keepUnder([&] { return &prefs; });
  reminders.schedule(reminder());
  // A reminder that could not be stored does not count as scheduled.
  EXPECT_FALSE(reminders.scheduled().has_value());
  EXPECT_TRUE(log.anyMatches("reminder: cannot keep the reminder in .*reminders\\.json \\(the data folder is not locked\\)"));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.path())) names.push_back(entry.path().filename().string());
  // The lock directory alone is left: no data file and no temporary one.
  EXPECT_EQ(names, std::vector<std::string>{"lock"});
}

TEST(FilesUnderLock, AFailedStepLeavesTheFileAsItWasAndTheEventsWait) {
  for (const auto step : {FailingOps::Step::Write, FailingOps::Step::Sync, FailingOps::Step::Rename}) {
    SCOPED_TRACE(static_cast<int>(step));
    TempFolder folder;
    Log log;
    FailingOps ops;
    ops.step = step;
    PrefsStore prefs(folder.path(), log, &ops);
    FileAnalytics analytics(folder.path() / "analytics.jsonl");
    analytics.keepUnder([&] { return &prefs; });
    analytics.customEvent("FIRST");
    analytics.flush();
    // This first write succeeds and gives the failing one below some old content to leave intact.
    const std::string first = readFile(folder.path() / "analytics.jsonl");
    ASSERT_EQ(first, "{\"event\":\"FIRST\",\"params\":{}}\n");
    EXPECT_EQ(modeOf(folder.path() / "analytics.jsonl"), 0600u);

    ops.failing = true;
    analytics.customEvent("SECOND");
    analytics.flush();
    EXPECT_EQ(readFile(folder.path() / "analytics.jsonl"), first);
    EXPECT_FALSE(fs::exists(folder.path() / "analytics.jsonl.tmp"));
    // The event stays in memory after the failed flush, ready for the next.
    EXPECT_NE(analytics.waiting().find("SECOND"), std::string::npos);

    ops.failing = false;
    analytics.flush();
    // The whole text is compared, so the waiting event must be added exactly once, after the line
    // that was already there.
    EXPECT_EQ(readFile(folder.path() / "analytics.jsonl"), first + "{\"event\":\"SECOND\",\"params\":{}}\n");
    EXPECT_TRUE(analytics.waiting().empty());
  }
}

TEST(FilesUnderLock, TheReminderIsWrittenAndRemovedThroughTheStore) {
  TempFolder folder;
  Log log;
  FailingOps ops;
  // With the sync failing the bytes have been written but not yet renamed into place, so
  // reminders.json must not appear.
  ops.step = FailingOps::Step::Sync;
  PrefsStore prefs(folder.path(), log, &ops);
  RecordingNotifier notifier(&log);
  LocalNotifications reminders(folder.path() / "reminders.json", notifier, log, [] { return std::int64_t{1000}; });
  reminders.keepUnder([&] { return &prefs; });
  ops.failing = true;
  reminders.schedule(reminder());
  EXPECT_FALSE(fs::exists(folder.path() / "reminders.json"));
  EXPECT_TRUE(log.anyMatches("reminder: cannot keep the reminder .*cannot sync"));
  ops.failing = false;
  // The reminder is scheduled again here, since the failed attempt left nothing behind to build
  // on.
  reminders.schedule(reminder());
  ASSERT_TRUE(reminders.scheduled().has_value());
  std::string error;
  // Reads the file itself, as a later run would, instead of relying on what `reminders` holds in
  // memory.
  const auto stored = LocalNotifications::read(folder.path() / "reminders.json", error);
  ASSERT_TRUE(stored.has_value()) << error;
  EXPECT_EQ(stored->title, "Come back");
  EXPECT_EQ(modeOf(folder.path() / "reminders.json"), 0600u);
  reminders.cancelAll();
  EXPECT_FALSE(fs::exists(folder.path() / "reminders.json"));
  // Once the store is gone nothing is written at all.
  reminders.keepUnder([]() -> PrefsStore* { return nullptr; });
  // The store function now returns null. The reminder is dropped with a message in the log, and is
  // not written by some way round the store.
  reminders.schedule(reminder());
  EXPECT_FALSE(fs::exists(folder.path() / "reminders.json"));
  EXPECT_TRUE(log.anyMatches("the record store is gone"));
}

TEST(FilesUnderLock, OnlyPlainNamesOfTheDataFolderAreWritten) {
  TempFolder folder;
  Log log;
  PrefsStore prefs(folder.path(), log);
  // An empty result means success and any other text is the error. These names are refused because
  // they hold a separator, are empty, or stand for the folder itself or its parent.
  for (const char* bad : {"../x", "a/b", "", "..", "."})
    EXPECT_NE(prefs.writeFile(bad, "x"), "") << bad;
  EXPECT_EQ(prefs.writeFile("notes.txt", "x"), "");
  EXPECT_EQ(readFile(folder.path() / "notes.txt"), "x");
  EXPECT_EQ(prefs.removeFile("notes.txt"), "");
  EXPECT_FALSE(fs::exists(folder.path() / "notes.txt"));
  EXPECT_EQ(prefs.removeFile("notes.txt"), "");  // already gone is no failure
}

}  // namespace
}  // namespace rb::test
