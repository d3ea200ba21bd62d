// The preferences file: values survive a restart, damage is caught by the checks and falls
// back to the backup, both damaged are set aside, failed writes keep the last good file, and
// one data folder serves one running game.
#include <gtest/gtest.h>

#include "PrefsTestSupport.h"
#include "platform/core/Log.h"
#include "platform/prefs/FileOps.h"
#include "platform/prefs/PrefsStore.h"

namespace rb::test {
namespace {

// The first store lives in an inner scope because a folder serves one store at a time: it has to
// be gone before the second one opens the same folder, which stands for the restart.
TEST(PrefsStore, KeepsTextAndIntegerValuesAcrossARestart) {
  TempFolder folder;
  Log log;
  {
    PrefsStore prefs(folder.path(), log);
    EXPECT_EQ(prefs.loadSource(), PrefsStore::LoadSource::Empty);
    EXPECT_FALSE(prefs.hasKey("gameData"));
    // Line breaks, quotes and the word checksum sit inside the value, so a reader that took such
    // text for the file's own structure would fail on reading it back.
    prefs.setString("gameData", "line one\nline two with \"checksum \" inside\n");
    prefs.setString("empty", "");
    prefs.setInt("updateCount", 2);
    prefs.setInt("negative", -17);
    prefs.setString("gone", "x");
    prefs.deleteKey("gone");
    EXPECT_TRUE(prefs.dirty());
    ASSERT_TRUE(prefs.flush());
    EXPECT_FALSE(prefs.dirty());
  }
  PrefsStore prefs(folder.path(), log);
  EXPECT_EQ(prefs.loadSource(), PrefsStore::LoadSource::Main);
  EXPECT_EQ(prefs.getString("gameData"), "line one\nline two with \"checksum \" inside\n");
  EXPECT_TRUE(prefs.hasKey("empty"));
  // A stored empty string is a value, not a missing key, so the fallback must not replace it.
  EXPECT_EQ(prefs.getString("empty", "fallback"), "");
  EXPECT_EQ(prefs.getInt("updateCount"), 2);
  // An integer can also be read as text, in decimal form.
  EXPECT_EQ(prefs.getString("updateCount"), "2");
  EXPECT_EQ(prefs.getInt("negative"), -17);
  EXPECT_FALSE(prefs.hasKey("gone"));
  EXPECT_EQ(prefs.getInt("missing", 9), 9);
}

TEST(PrefsStore, TheChecksCatchEveryKindOfDamage) {
  PrefsStore::Values values{{"gameData", std::string("abc")}, {"updateCount", 2}};
  const std::string good = PrefsStore::serialize(values);
  ASSERT_TRUE(PrefsStore::parse(good).has_value());
  std::string flipped = good;
  // One letter changes and the length stays the same, so a check of the length alone would miss
  // this damage.
  flipped[good.find("abc")] = 'x';
  std::string wrongVersion = good;
  // Replaces the first line up to its line break and leaves the rest of the bytes as they were, so
  // only the header is wrong.
  wrongVersion.replace(0, good.find('\n'), "ridgeball-prefs 9");
  // In order: an empty file, one byte short, cut in half, a changed byte, a wrong header, bytes
  // after the end, and zeros of the full length.
  const std::string cases[] = {
      "", good.substr(0, good.size() - 1), good.substr(0, good.size() / 2), flipped, wrongVersion,
      good + "extra", std::string(good.size(), '\0'),
  };
  for (const auto& bad : cases) EXPECT_FALSE(PrefsStore::parse(bad).has_value()) << bad.size();
}

TEST(PrefsStore, FallsBackToTheBackupAndSetsAsideWhatIsDamaged) {
  TempFolder folder;
  Log log;
  {
    PrefsStore prefs(folder.path(), log);
    prefs.setInt("generation", 1);
    ASSERT_TRUE(prefs.flush());
    // The second commit is what creates the backup: prefs.dat then holds generation 2 and
    // prefs.dat.bak generation 1, which is the value the fallback returns below.
    prefs.setInt("generation", 2);
    ASSERT_TRUE(prefs.flush());
  }
  const auto main = folder.path() / "prefs.dat";
  const auto backup = folder.path() / "prefs.dat.bak";
  std::string bytes = readFile(main);
  // Flips a single bit in the middle byte, so the file keeps its size and only its content is
  // damaged.
  bytes[bytes.size() / 2] ^= 0x20;
  writeFile(main, bytes);
  {
    PrefsStore prefs(folder.path(), log);
    EXPECT_EQ(prefs.loadSource(), PrefsStore::LoadSource::Backup);
    EXPECT_EQ(prefs.getInt("generation"), 1);
    EXPECT_TRUE(log.anyMatches("damaged or missing; using the backup"));
    // The damaged main file never becomes the backup.
    ASSERT_TRUE(prefs.flush());
    EXPECT_TRUE(PrefsStore::parse(readFile(backup)).has_value());
  }
  writeFile(main, "garbage");
  writeFile(backup, "more garbage");
  // A fresh log, so the match below cannot be met by a message from the earlier stores.
  Log second;
  PrefsStore prefs(folder.path(), second);
  EXPECT_EQ(prefs.loadSource(), PrefsStore::LoadSource::Damaged);
  EXPECT_FALSE(prefs.hasKey("generation"));
  EXPECT_TRUE(second.anyMatches("is damaged .* kept as"));
  // Both files are kept, the main one first and the backup second, each with its damaged bytes
  // unchanged.
  ASSERT_EQ(prefs.setAside().size(), 2u);
  EXPECT_EQ(readFile(prefs.setAside()[0]), "garbage");
  EXPECT_EQ(readFile(prefs.setAside()[1]), "more garbage");
}

// A file system that fails one chosen step, as a full disk or a failing device would.
class FailingOps : public FileOps {
 public:
  // The test picks one step to fail; other calls go through to the real FileOps. A failing step
  // returns the error code itself as the result, such as ENOSPC, rather than -1.
  enum class Step { None, Write, Fsync, Rename, FolderSync };
  int writeAll(int fd, std::string_view bytes) override {
    return failing == Step::Write ? ENOSPC : FileOps::writeAll(fd, bytes);
  }
  int fsync(int fd) override {
    // Counts successful and failed calls alike, and runs on across commits until the test sets it
    // back to 0.
    ++fsyncs;
    // The first fsync of a commit is the file's, the second the folder's.
    if (failing == Step::Fsync && fsyncs == 1) return EIO;
    if (failing == Step::FolderSync && fsyncs == 2) return EIO;
    return FileOps::fsync(fd);
  }
  int rename(const std::string& from, const std::string& to) override {
    // Only the rename onto prefs.dat itself fails. A target such as prefs.dat.bak does not end
    // with that name and is passed on.
    return failing == Step::Rename && to.ends_with("prefs.dat") ? EROFS : FileOps::rename(from, to);
  }
  Step failing = Step::None;
  int fsyncs = 0;
};

// For each failing step, one good commit stores "old", a second one with "new" is made to fail,
// and a third without the failure must succeed.
TEST(PrefsStore, AFailedCommitIsReportedKeepsTheLastGoodFileAndIsRetried) {
  for (const auto step : {FailingOps::Step::Write, FailingOps::Step::Fsync, FailingOps::Step::Rename,
                          FailingOps::Step::FolderSync}) {
    TempFolder folder;
    Log log;
    // Declared before the store that holds a pointer to it, so it is destroyed after the store.
    FailingOps ops;
    PrefsStore prefs(folder.path(), log, &ops);
    prefs.setString("gameData", "old");
    ASSERT_TRUE(prefs.flush());
    ops.failing = step;
    // The good commit has already counted its own fsyncs. Without this reset the next commit would
    // start at 3, and neither the first nor the second fsync would be there to fail.
    ops.fsyncs = 0;
    prefs.setString("gameData", "new");
    EXPECT_FALSE(prefs.flush()) << static_cast<int>(step);
    EXPECT_TRUE(log.anyMatches("could not save the progress")) << static_cast<int>(step);
    EXPECT_EQ(prefs.getString("gameData"), "new");  // the game goes on in memory
    EXPECT_TRUE(prefs.dirty());
    const auto onDisk = PrefsStore::parse(readFile(folder.path() / "prefs.dat"));
    ASSERT_TRUE(onDisk.has_value()) << static_cast<int>(step);  // never a broken file
    // When only the folder's fsync fails, either value is accepted on disk, though the file must
    // still parse.
    if (step != FailingOps::Step::FolderSync) {
      EXPECT_EQ(std::get<std::string>(onDisk->at("gameData")), "old") << static_cast<int>(step);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "prefs.dat.tmp"));
    // The next commit starts over and succeeds.
    ops.failing = FailingOps::Step::None;
    // Nothing is set again before this flush: the values left dirty by the failed commit are
    // enough for the retry to write "new".
    ASSERT_TRUE(prefs.flush());
    EXPECT_EQ(std::get<std::string>(PrefsStore::parse(readFile(folder.path() / "prefs.dat"))->at("gameData")), "new");
  }
}

TEST(PrefsStore, OneDataFolderServesOneRunningGame) {
  TempFolder folder;
  Log log;
  // Held by pointer so that the test can end the first store midway, at reset(), and then show
  // that the folder opens again.
  auto first = std::make_unique<PrefsStore>(folder.path(), log);
  try {
    PrefsStore second(folder.path(), log);
    FAIL() << "a second store opened the same folder";
  } catch (const PrefsLockedError& e) {
    // A lock held by another store throws, unlike a lock path that cannot be used, where the store
    // opens without writing.
    EXPECT_NE(std::string(e.what()).find("already running"), std::string::npos);
  }
  first.reset();
  EXPECT_NO_THROW(PrefsStore(folder.path(), log));
}

}  // namespace
}  // namespace rb::test
