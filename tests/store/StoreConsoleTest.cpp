// The store's console verbs: values read, changed, compared and saved from script lines, and
// malformed lines refused instead of passing silently.
#include <gtest/gtest.h>

#include <sstream>

#include "StoreHarness.h"
#include "platform/console/Console.h"
#include "platform/verbs/RuntimeVerbs.h"
#include "store/RecordText.h"
#include "store/StoreConsole.h"

namespace rb::test {
namespace {

// Feeds script lines to a console attached to a running game and checks their effect on the store.
// Verbs are registered before the scene loads, and get prints to the string stream that the tests
// read. A comparison that does not hold is only counted, while a malformed line or a failed save
// throws ConsoleError.
class StoreConsole : public ::testing::Test {
 protected:
  void SetUp() override {
    registerRuntimeVerbs(console);
    registerStoreVerbs(console);
    game.load("level_05");
  }
  TempFolder folder;
  StoreGame game{folder.path()};
  std::ostringstream out;
  Console console{game.engine(), out};
};

TEST_F(StoreConsole, ReadsChangesComparesAndSaves) {
  console.execute("set game 1 gold 4321");
  console.execute("get game 1 gold");
  EXPECT_EQ(out.str(), "4321\n");
  console.execute("expect game 1 gold == 4321");
  // False on purpose, as 4321 is not above 5000: it must raise the failed count without ending the
  // script.
  console.execute("expect game 1 gold > 5000");
  console.execute("set plain 23 hlp1 3");
  console.execute("expect plain 23 hlp1 ~ ^[0-9]$");
  EXPECT_EQ(console.passed(), 2);
  EXPECT_EQ(console.failed(), 1);
  console.execute("save");
  EXPECT_EQ(std::string(record::lookup(game.storedParts()->game[1], "gold").value_or("")), "4321");
}

TEST_F(StoreConsole, RefusesMalformedLines) {
  for (const char* line : {"get game 1", "get game 99 gold", "get plain -1 control", "get saved 1 gold",
                           "get game x gold", "get game 1 glod", "expect game 1 glod != 5", "set game 1 silver 5", "set game 1 gold 1|2", "expect game 1 gold ==",
                           "save now"}) {
    // An unknown key throws even under !=, where a missing value would otherwise pass as different
    // from 5.
    EXPECT_THROW(console.execute(line), ConsoleError) << line;
  }
  EXPECT_EQ(SavingManager::getData(1, "silver"), "");
}

TEST_F(StoreConsole, SaveFailsLoudlyWhenTheCommitCannotBeWritten) {
  // Writes now return ENOSPC, so the commit fails before the new file can replace the old one.
  game.ops().diskFull = true;
  EXPECT_THROW(console.execute("save"), ConsoleError);
}

}  // namespace
}  // namespace rb::test
