// A game killed in the middle of a commit: the folder always holds a complete state, the old
// one or the new one, never a mix or a broken file.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <random>

#include "PrefsTestSupport.h"
#include "platform/core/Log.h"
#include "platform/prefs/PrefsStore.h"

namespace rb::test {
namespace {

std::string stateOf(int generation) {
  // Large enough (about a full stored state with every ghost recording) that a kill lands
  // inside the write as well as between the steps.
  return std::string(400'000, static_cast<char>('a' + generation % 26)) + "#" + std::to_string(generation);
}

[[noreturn]] void commitForever(const std::filesystem::path& folder) {
  Log log;
  PrefsStore prefs(folder, log);
  for (int generation = prefs.getInt("generation") + 1; generation < 100000; ++generation) {
    prefs.setString("gameData", stateOf(generation));
    prefs.setInt("generation", generation);
    prefs.flush();
  }
  _exit(0);
}

TEST(KillDuringCommit, LeavesTheOldOrTheNewStateNeverABrokenOne) {
  TempFolder folder;
  std::mt19937 random(20261223);  // fixed seed: the same kill points on every run
  // Kills land anywhere in a window that widens while no commit has finished yet, so a slow
  // disk still gets commits to interrupt.
  int windowUs = 30'000;
  int lastGeneration = 0;
  int midCommit = 0;  // rounds whose kill left a half-written temporary file behind
  for (int round = 0, checked = 0; round < 60 && checked < 25; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) commitForever(folder.path());
    const int delay = std::uniform_int_distribution<int>(0, windowUs)(random);
    usleep(static_cast<useconds_t>(delay));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    midCommit += std::filesystem::exists(folder.path() / "prefs.dat.tmp") ? 1 : 0;
    Log log;
    PrefsStore prefs(folder.path(), log);  // the lock died with the child
    if (prefs.loadSource() == PrefsStore::LoadSource::Empty) {  // killed before any commit
      windowUs = std::min(windowUs * 2, 2'000'000);
      continue;
    }
    ++checked;
    EXPECT_EQ(prefs.loadSource(), PrefsStore::LoadSource::Main) << "round " << round;
    const int generation = prefs.getInt("generation");
    EXPECT_GE(generation, lastGeneration) << "a commit was lost in round " << round;
    EXPECT_EQ(prefs.getString("gameData"), stateOf(generation)) << "round " << round;
    const auto backup = folder.path() / "prefs.dat.bak";
    if (std::filesystem::exists(backup)) {
      EXPECT_TRUE(PrefsStore::parse(readFile(backup)).has_value()) << "round " << round;
    }
    lastGeneration = generation;
  }
  EXPECT_GT(lastGeneration, 0) << "no commit finished in any round; the test proves nothing";
  EXPECT_GT(midCommit, 0) << "no kill landed inside a commit; the test proves nothing";
}

}  // namespace
}  // namespace rb::test
