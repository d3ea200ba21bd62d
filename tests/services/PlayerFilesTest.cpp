// The files the game makes for the player stay inside their folders and are the player's
// alone: names from data cannot reach outside, folders are 0700 and files 0600 under any
// umask, a write that fails says so, leftovers of a kill are cleaned, the log stays bounded.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/ClipLibrary.h"
#include "platform/core/DataNames.h"
#include "platform/core/Log.h"
#include "platform/physics/WorldScale.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/render/Image.h"
#include "services/FileAnalytics.h"
#include "services/ServicesConfig.h"
#include "tests/support/TempFolder.h"

namespace rb::test {
namespace {

namespace fs = std::filesystem;

// Drives the classes that write player files against real temporary folders, then judges them by
// what is on the disk, in the log or in the text of a thrown error. Permission checks pair modeOf
// with underOpenUmask, because a file's mode shows what its creator asked for only when the umask
// takes nothing away. modeOf gives 0 for a path it cannot stat, which no expected mode equals, so
// a file that was never made fails the comparison too.
unsigned modeOf(const fs::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777u) : 0u;
}

// Runs `body` with the most open umask, as a careless session would have.
template <class Body>
void underOpenUmask(Body&& body) {
  // The umask belongs to the whole process, so the old value is kept and put back after the body.
  // Under a mask of 022 a file asked for as 0666 would show as 0644 and hide part of the request.
  const mode_t before = ::umask(0);
  body();
  ::umask(before);
}

TEST(PlayerFiles, OnlyPlainNamesFromDataAreFileNames) {
  // "..x" and "x.." are good names: two dots are refused only as the whole name, so a plain search
  // for ".." would be too strict.
  for (const char* good : {"analytics.jsonl", "music_menu", "a.b", "..x", "x.."}) EXPECT_TRUE(isPlainFileName(good)) << good;
  for (const char* bad : {"", ".", "..", "../x", "/tmp/x", "a/b", "a\\b", "x\ny", "../../etc/passwd"})
    EXPECT_FALSE(isPlainFileName(bad)) << bad;
}

TEST(PlayerFiles, AnAnalyticsFileOutsideTheDataFolderIsAConfigurationError) {
  TempFolder folder;
  for (const char* bad : {"../x", "/tmp/analytics.jsonl", "logs/a.jsonl", ".."}) {
    const fs::path config = folder.path() / "game.json";
    // The stream is a temporary, closed at the end of this statement, so load reads a complete
    // file. Each round truncates the one before.
    std::ofstream(config) << R"({"services": {"analytics": {"file": ")" << bad << R"("}}})";
    try {
      ServicesConfig::load(config);
      ADD_FAILURE() << bad << " was accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(config.string() + ": analytics.file must be a plain file name"),
                std::string::npos)
          << e.what();
    }
  }
}

TEST(PlayerFiles, ClipNamesThatLeaveTheSoundsFolderAreNeverTried) {
  TempFolder folder;
  const fs::path sounds = folder.path() / "sounds";
  fs::create_directory(sounds);
  // A readable clip waits outside: a name with ../ must not reach it.
  fs::copy_file(fs::path(ClipLibrary::defaultFolder()) / "ball_land.wav", folder.path() / "outside.wav");
  // The same clip inside the folder is the control: it loads, so the refusals below come from the
  // name and not from the file.
  fs::copy_file(fs::path(ClipLibrary::defaultFolder()) / "ball_land.wav", sounds / "inside.wav");
  Log log;
  ClipLibrary clips(sounds, &log);
  EXPECT_NE(clips.get("inside"), nullptr);
  EXPECT_TRUE(clips.exists("inside"));
  for (const char* bad : {"../outside", "/tmp/x", "sub/../../outside"}) {
    EXPECT_FALSE(clips.exists(bad)) << bad;
    EXPECT_EQ(clips.get(bad), nullptr) << bad;
  }
  // The pattern is a regular expression, hence the escaped dots.
  EXPECT_TRUE(log.anyMatches("refused the clip name \"\\.\\./outside\""));
}

TEST(PlayerFiles, FoldersAndFilesAreThePlayersAloneUnderAnyUmask) {
  TempFolder folder;
  // A failed ASSERT returns from this lambda only, so the umask is still put back.
  underOpenUmask([&] {
    // Neither "share" nor "ridgeball" exists yet, so the parent made on the way is checked for
    // 0700 as well.
    const fs::path data = folder.path() / "share" / "ridgeball";
    ASSERT_TRUE(makePrivateFolder(data));
    EXPECT_EQ(modeOf(data), 0700u);
    EXPECT_EQ(modeOf(folder.path() / "share"), 0700u);

    {
      FileAnalytics analytics(data / "analytics.jsonl");
      analytics.customEvent("LEVEL_START");
    }
    EXPECT_EQ(modeOf(data / "analytics.jsonl"), 0600u);

    Image image(4, 4);
    std::string error;
    // Nothing has made "shots" before this call; writePng has to create it, privately.
    ASSERT_TRUE(writePng(image, (data / "shots" / "shot.png").string(), error)) << error;
    EXPECT_EQ(modeOf(data / "shots"), 0700u);
    EXPECT_EQ(modeOf(data / "shots" / "shot.png"), 0600u);

    // Damaged preferences make the store create its set-aside folder, whose mode is then checked.
    std::ofstream(data / "prefs.dat") << "damaged";
    Log log;
    PrefsStore prefs(data, log);
    EXPECT_EQ(modeOf(data / "set-aside"), 0700u);
    EXPECT_EQ(modeOf(data / "lock"), 0600u);
  });
}

TEST(PlayerFiles, AScreenshotThatCannotBeWrittenIsAFailure) {
  Image image(4, 4);
  std::string error;
  // /dev/full can be opened but refuses written data with "no space left", so checking the open
  // alone would miss this failure.
  EXPECT_FALSE(writePng(image, "/dev/full", error));
  EXPECT_NE(error.find("cannot write /dev/full"), std::string::npos) << error;
}

TEST(PlayerFiles, TheLeftoversOfAKilledCommitAreCleanedAtTheNextStart) {
  TempFolder folder;
  Log log;
  {
    // The scope ends this store before the leftovers are planted, so the second one opens the
    // folder as a new run would.
    PrefsStore prefs(folder.path(), log);
    prefs.setString("gameData", "x");
    ASSERT_TRUE(prefs.flush());
  }
  // What a kill between the link and the rename leaves: a hard link to the last file.
  fs::create_hard_link(folder.path() / "prefs.dat", folder.path() / "prefs.dat.bak.tmp");
  std::ofstream(folder.path() / "prefs.dat.tmp") << "half a file";
  PrefsStore prefs(folder.path(), log);
  EXPECT_EQ(prefs.getString("gameData"), "x");
  EXPECT_FALSE(fs::exists(folder.path() / "prefs.dat.bak.tmp"));
  EXPECT_FALSE(fs::exists(folder.path() / "prefs.dat.tmp"));
}

TEST(PlayerFiles, ConfigurationNumbersTooLargeNameTheFile) {
  TempFolder folder;
  const fs::path file = folder.path() / "world.json";
  // 1e400 is beyond even a double (about 1.8e308), while 1e300 fits a double but not a float
  // (about 3.4e38).
  for (const char* text : {R"({"unitsPerMetre": 1e400})", R"({"ballMass": 1e300})"}) {
    std::ofstream(file) << text;
    try {
      WorldScale::load(file);
      ADD_FAILURE() << text << " was accepted";
    } catch (const std::runtime_error& e) {
      // rfind from position 0 can match only at the start, so the message must begin with the
      // file's path.
      EXPECT_EQ(std::string(e.what()).rfind(file.string() + ": ", 0), 0u) << e.what();
    }
  }
}

TEST(PlayerFiles, TheLogKeepsItsRecentLinesOnly) {
  Log log;
  std::size_t seen = 0;
  log.addSink([&](LogLevel, std::string_view) { ++seen; });
  // Three times the kept count forces old lines out, while the sink must still have seen them all.
  const std::size_t written = 3 * Log::kKeptLines;
  for (std::size_t i = 0; i < written; ++i) log.info("line " + std::to_string(i));
  EXPECT_EQ(seen, written);
  EXPECT_LE(log.lines().size(), 2 * Log::kKeptLines);
  EXPECT_GE(log.lines().size(), Log::kKeptLines);
  EXPECT_EQ(log.lines().back(), "line " + std::to_string(written - 1));
  EXPECT_TRUE(log.anyMatches("^line " + std::to_string(written - Log::kKeptLines) + "$"));
  log.info(std::string(100'000, 'x'));
  EXPECT_EQ(log.lines().back().size(), Log::kKeptLineLength);
}

}  // namespace
}  // namespace rb::test
