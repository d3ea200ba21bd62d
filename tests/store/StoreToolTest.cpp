// "ridgeball store": reading, changing, exporting, importing and restoring the stored progress
// of a data folder, on the real files the game wrote.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "StoreHarness.h"
#include "store/StoreTool.h"

namespace rb::test {
namespace {

// One run's exit status and its two streams, kept apart so that a test can match values in out and
// the reason of a refusal in err.
struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

// Runs the tool inside the test process. The folder option goes before the command, so {"get",
// "game", "1", "gold"} becomes --data-dir <folder> get game 1 gold; args is a copy, so the
// caller's list stays as it was.
ToolRun tool(const std::filesystem::path& folder, std::vector<std::string> args) {
  args.insert(args.begin(), {"--data-dir", folder.string()});
  std::ostringstream out, err;
  const int status = runStoreTool(args, "/nonexistent", out, err);
  return {status, out.str(), err.str()};
}

// A folder with a progress made by the game.
void playOnce(const std::filesystem::path& folder, const char* gold) {
  // The game ends with this function, and it has to: a tool run beside a living StoreGame is
  // refused.
  StoreGame game(folder);
  game.load("level_05");
  SavingManager::setData(1, "gold", gold);
  ASSERT_TRUE(SavingManager::saveData());
}

TEST(StoreTool, DumpsGetsAndSetsValues) {
  TempFolder folder;
  playOnce(folder.path(), "640");
  const ToolRun dump = tool(folder.path(), {"dump"});
  ASSERT_EQ(dump.status, 0) << dump.err;
  EXPECT_NE(dump.out.find("game 1 gold=640;"), std::string::npos);
  EXPECT_NE(dump.out.find("plain 42 "), std::string::npos);
  // The count that playOnce leaves behind; the start-up test below writes the same number next to
  // a copied state.
  EXPECT_NE(dump.out.find("updateCount 2"), std::string::npos);

  EXPECT_EQ(tool(folder.path(), {"get", "game", "1", "gold"}).out, "640\n");
  EXPECT_EQ(tool(folder.path(), {"set", "plain", "0", "control", "1"}).status, 0);
  EXPECT_EQ(tool(folder.path(), {"get", "plain", "0", "control"}).out, "1\n");
  // Bad addresses and values change nothing.
  EXPECT_NE(tool(folder.path(), {"set", "game", "1", "gold", "1|2"}).status, 0);
  // Three more refusals, each for another reason: a record number out of range, a key the record
  // lacks, an unknown command.
  EXPECT_NE(tool(folder.path(), {"set", "game", "99", "gold", "1"}).status, 0);
  EXPECT_NE(tool(folder.path(), {"set", "game", "1", "silver", "1"}).status, 0);
  EXPECT_NE(tool(folder.path(), {"frobnicate"}).status, 0);
  EXPECT_EQ(tool(folder.path(), {"get", "game", "1", "gold"}).out, "640\n");

  // The game sees the change.
  StoreGame game(folder.path());
  // Started only after the last tool call, since from here on the folder is in use.
  game.load("level_05");
  EXPECT_EQ(SavingManager::getDecData(0, "control"), "1");
}

TEST(StoreTool, RefusesWhileTheGameRuns) {
  TempFolder folder;
  playOnce(folder.path(), "1");
  // It never loads a level: being alive on the folder is enough for the refusal.
  StoreGame running(folder.path());
  const ToolRun run = tool(folder.path(), {"dump"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("already running"), std::string::npos);
}

TEST(StoreTool, ImportChecksTheFileBeforeReplacingAnything) {
  TempFolder source, target;
  playOnce(source.path(), "900");
  playOnce(target.path(), "5");
  const auto exported = source.path() / "copy.txt";
  ASSERT_EQ(tool(source.path(), {"export", exported.string()}).status, 0);

  const auto junk = target.path() / "junk.txt";
  // The unnamed stream closes at the end of this statement, so the tool finds the whole text on
  // disk.
  std::ofstream(junk) << "this is not a stored state";
  const ToolRun bad = tool(target.path(), {"import", junk.string()});
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(tool(target.path(), {"get", "game", "1", "gold"}).out, "5\n");

  // A copy from another device installs here, bound to this device; the old one is kept.
  const ToolRun good = tool(target.path(), {"import", exported.string()});
  ASSERT_EQ(good.status, 0) << good.err;
  EXPECT_EQ(tool(target.path(), {"get", "game", "1", "gold"}).out, "900\n");
  // Without a name, restore lists what was set aside; the state holding gold=5 must be there.
  EXPECT_NE(tool(target.path(), {"restore"}).out.find("-replaced.txt"), std::string::npos);
  StoreGame game(target.path());
  game.load("level_05");
  EXPECT_FALSE(game.engine().quitRequested());
  EXPECT_EQ(SavingManager::getData(1, "gold"), "900");
}

TEST(StoreTool, RestoresAStateSetAsideAtStartUp) {
  TempFolder folder, other;
  playOnce(other.path(), "1234");
  // The other device's progress copied in as it is: the game sets it aside and ends.
  {
    // Both games must be gone before the tool runs, hence the inner scope. The text is copied
    // through the prefs, not through import, so it stays bound to the other device.
    StoreGame game(folder.path());
    StoreGame source(other.path());
    game.prefs().setString("gameData", source.prefs().getString("gameData"));
    game.prefs().setInt("updateCount", 2);
    game.prefs().flush();
    game.load("level_05");
    ASSERT_TRUE(game.engine().quitRequested());
  }
  const ToolRun list = tool(folder.path(), {"restore"});
  ASSERT_EQ(list.status, 0);
  // The first listed name, without its line end, is what restore takes as an argument.
  const std::string name = list.out.substr(0, list.out.find('\n'));
  EXPECT_NE(name.find("-foreign.txt"), std::string::npos);
  const ToolRun restored = tool(folder.path(), {"restore", name});
  ASSERT_EQ(restored.status, 0) << restored.err;
  StoreGame game(folder.path());
  game.load("level_05");
  // The same progress that made the game quit above is now accepted, as restore has bound it to
  // this folder's device.
  EXPECT_FALSE(game.engine().quitRequested());
  EXPECT_EQ(SavingManager::getData(1, "gold"), "1234");
}

}  // namespace
}  // namespace rb::test
