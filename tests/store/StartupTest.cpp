// The store's start-up in real scenes: a new player, the two data upgrades, the device
// binding, a damaged stored value, the menu scene's level and ball, and the race record reset.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>

#include "StoreHarness.h"
#include "store/RecordText.h"

namespace rb::test {
namespace {

// Starts the store in real scenes over a temporary folder and checks what it leaves in memory, in
// the preferences and on disk. A typical test takes the default parts, edits a few entries, writes
// them with an update counter and loads a scene, which runs the start-up. Results are then read
// through SavingManager for memory and storedParts for the stored state; the two differ until a
// commit. Loading start_game also runs the menu's own steps, which the level scenes leave out.
std::string entryOf(const std::string& record, const std::string& key) {
  // The marker keeps an absent key apart from an empty value, and the returned string is a copy,
  // so it outlives a temporary record such as the one from storedParts().
  return std::string(record::lookup(record, key).value_or("(missing)"));
}

TEST(StoreStartup, FirstStartCreatesACurrentState) {
  TempFolder folder;
  StoreGame game(folder.path());
  game.load("level_05");
  EXPECT_TRUE(game.prefs().hasKey("gameData"));
  // A new state is written with the counter already at 2, so the next start has no upgrade to run.
  EXPECT_EQ(game.prefs().getInt("updateCount"), 2);
  std::time_t when = 0;
  EXPECT_TRUE(Device::parseDateTimeText(game.prefs().getString("adsVideoTime"), when));
  const auto stored = game.storedParts();
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->binding, bindingEntry(game.device().identifier()));
  // The binding belongs to the stored text alone: once loaded, game record 0 holds no identifier
  // for checkID to find.
  EXPECT_EQ(SavingManager::checkID(SavingManager::gameRecord(0)), "");
  // Neither upgrade ran: plain record 0 is the default one (its "updData" is already current).
  EXPECT_EQ(SavingManager::plainRecord(0), game.defaultParts().plain[0]);
  // A commit is counted when a file is renamed to prefs.dat, so creating the state and its counter
  // costs a single disk write.
  EXPECT_EQ(game.ops().commits, 1);
  // And it is on disk, not only in memory.
  game.restart();
  EXPECT_EQ(game.prefs().loadSource(), PrefsStore::LoadSource::Main);
  EXPECT_TRUE(game.prefs().hasKey("gameData"));
  // A new player starts at level 1 in the menu, with no level-up waiting to be collected.
  game.load("start_game");
  EXPECT_EQ(SavingManager::getCurrentLevel(), 1);
  EXPECT_EQ(SavingManager::getData(6, "lvl_new"), "0");
  // At level 1 the goal is twice the apk value, for example 200 for an apk of 100.
  EXPECT_EQ(SavingManager::getLevelExpGoal(), std::to_string(2 * std::stoi(SavingManager::getData(1, "apk"))));
}

TEST(StoreStartup, DataWithoutACounterRunsBothUpgradesInOrder) {
  TempFolder folder;
  StoreGame game(folder.path());
  auto parts = game.defaultParts();
  // An old state: no "noteCnt" and no "updData" yet.
  record::replace(parts.plain[0], "noteCnt", "x");
  // Setting the value to x first gives the entry a known length: "noteCnt=x;" is 10 characters,
  // whatever the default value was.
  parts.plain[0].erase(parts.plain[0].find("noteCnt=x;"), 10);
  // This cuts to the end of the record, so it relies on updData being the last entry of plain
  // record 0.
  parts.plain[0].erase(parts.plain[0].find("updData="));
  game.writeState(parts, std::nullopt);
  // writeState flushes the preferences, which is a commit too; the count restarts here so that
  // only the start-up's own commits are measured.
  game.ops().commits = 0;

  game.load("level_05");
  const std::string settings = SavingManager::plainRecord(0);
  const auto note = settings.find("noteCnt=2;");
  const auto upd = settings.find("updData=");
  ASSERT_NE(note, std::string::npos);
  ASSERT_NE(upd, std::string::npos);
  // Both entries were removed above, so their order in the record shows the order in which the
  // upgrades added them.
  EXPECT_LT(note, upd);
  EXPECT_TRUE(settings.ends_with("updData=3;"));  // step 9 ran after the upgrades, in memory
  EXPECT_EQ(SavingManager::getData(18, "etme"), "85.24");
  EXPECT_EQ(SavingManager::getData(19, "etme"), "120.48");
  // Each upgrade commits on its own: two here, and one in the test that starts with counter 1.
  EXPECT_EQ(game.ops().commits, 2);
  EXPECT_EQ(game.prefs().getInt("updateCount"), 2);
  // The committed state holds the upgrades; step 9 stays in memory until the next commit.
  const auto stored = game.storedParts();
  ASSERT_TRUE(stored.has_value());
  // The stored record still ends in 2 while memory already says 3, because the last step changes
  // memory without a commit.
  EXPECT_TRUE(stored->plain[0].ends_with("updData=2;"));
}

TEST(StoreStartup, CounterOneRunsOnlyTheSecondUpgrade) {
  TempFolder folder;
  StoreGame game(folder.path());
  auto parts = game.defaultParts();
  parts.plain[0].erase(parts.plain[0].find("updData="));
  const std::string before = parts.plain[0];
  game.writeState(parts, 1);
  game.ops().commits = 0;
  game.load("level_05");
  // Comparing the whole record also proves that the first upgrade did not touch noteCnt or add a
  // second entry for it.
  EXPECT_EQ(SavingManager::plainRecord(0), before + "updData=3;");
  EXPECT_EQ(SavingManager::getData(18, "etme"), "85.24");
  EXPECT_EQ(game.ops().commits, 1);
  EXPECT_EQ(game.prefs().getInt("updateCount"), 2);
}

TEST(StoreStartup, UnknownCountersSkipTheUpgrades) {
  for (const int counter : {2, 3, 7}) {
    TempFolder folder;
    StoreGame game(folder.path());
    auto parts = game.defaultParts();
    // The second upgrade would overwrite this with 85.24, so a surviving 70 shows that it did not
    // run.
    record::replace(parts.game[18], "etme", "70");
    game.writeState(parts, counter);
    game.ops().commits = 0;
    game.load("level_05");
    EXPECT_EQ(SavingManager::getData(18, "etme"), "70") << counter;
    EXPECT_EQ(game.ops().commits, 0) << counter;
  }
}

TEST(StoreStartup, OldQualityWithoutShadowsDropsToTheLowest) {
  struct Case {
    const char* quality;
    const char* shadows;
    const char* expected;
  };
  // Only quality 1 with shadows 0 is lowered, to 0. Quality 2 without shadows stays 2, and the
  // shadows entry keeps its value in all four cases.
  for (const Case c : {Case{"1", "0", "0"}, Case{"1", "1", "1"}, Case{"2", "0", "2"}, Case{"0", "0", "0"}}) {
    TempFolder folder;
    StoreGame game(folder.path());
    auto parts = game.defaultParts();
    record::replace(parts.plain[0], "quality", c.quality);
    record::replace(parts.plain[0], "shadows", c.shadows);
    // Counter 0 stands for a state that has had neither upgrade, like a missing counter.
    game.writeState(parts, 0);
    game.load("level_05");
    EXPECT_EQ(SavingManager::getDecData(0, "quality"), c.expected) << c.quality << "/" << c.shadows;
    EXPECT_EQ(SavingManager::getDecData(0, "shadows"), c.shadows);
  }
}

TEST(StoreStartup, AStateOfAnotherDeviceIsSetAsideAndTheGameEnds) {
  // The identifier is compared exactly: a change of letter case is another device.
  for (const bool caseOnly : {false, true}) {
    TempFolder folder;
    StoreGame game(folder.path());
    auto parts = game.defaultParts();
    std::string other = game.device().identifier();
    if (caseOnly) {
      // The cast to unsigned char is needed because toupper is undefined for negative char values.
      // The case also relies on the identifier holding a lowercase letter, or nothing would
      // change.
      for (char& ch : other) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    } else {
      other = "5b0c8d1e-0000-4000-8000-000000000001";
    }
    parts.binding = bindingEntry(other);
    record::replace(parts.game[1], "gold", "4321");
    game.writeState(parts, 2);
    // Taken before the scene loads, since the start-up removes the key and the set-aside file must
    // match this text exactly.
    const std::string value = game.prefs().getString("gameData");

    game.load("start_game");
    EXPECT_TRUE(game.logged("^ID Error, removing the data\\.\\.\\.$"));
    EXPECT_TRUE(game.engine().quitRequested());
    EXPECT_FALSE(game.prefs().hasKey("gameData"));
    // Nothing was thrown away: the rejected value is kept, byte for byte.
    const auto aside = folder.path() / "set-aside";
    ASSERT_TRUE(std::filesystem::is_directory(aside));
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(aside)) {
      ++files;
      std::ifstream in(entry.path());
      std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_EQ(kept, value);
    }
    EXPECT_EQ(files, 1);

    // The next start begins a new progress.
    game.restart();
    game.load("start_game");
    EXPECT_FALSE(game.engine().quitRequested());
    // The rejected state held 4321, so finding the default gold shows that none of it reached the
    // new progress.
    EXPECT_EQ(SavingManager::getData(1, "gold"), entryOf(game.defaultParts().game[1], "gold"));
  }
}

TEST(StoreStartup, AnUnreadableStateIsSetAsideNotLost) {
  const std::string cases[] = {"not base64 at all!", D64X::Encrypt("app_id=x;|no dollar sign", "")};
  for (const auto& bad : cases) {
    TempFolder folder;
    StoreGame game(folder.path());
    std::string value = bad;
    // The second case is built here because its binding entry needs the identifier of the device
    // opened on this folder. With a valid binding, only the missing dollar sign can cause the
    // rejection.
    if (value != cases[0]) {
      // Right key, right device, but cannot be split.
      value = D64X::Encrypt(bindingEntry(game.device().identifier()) + "|gold=1;", game.config().cipherKey);
    }
    game.prefs().setString("gameData", value);
    game.prefs().flush();
    game.load("level_05");
    EXPECT_TRUE(game.logged("cannot be read"));
    EXPECT_TRUE(game.engine().quitRequested());
    EXPECT_FALSE(game.prefs().hasKey("gameData"));
    // No record is loaded from a state that fails to split, not even the parts that could be read.
    EXPECT_EQ(SavingManager::gameRecordCount(), 0);
    bool kept = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "set-aside")) {
      std::ifstream in(entry.path());
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      kept = kept || text == value;
    }
    EXPECT_TRUE(kept);
  }
}

TEST(StoreStartup, ACopyFromAnotherDeviceInstalledHerePassesTheCheck) {
  TempFolder folder;
  StoreGame game(folder.path());
  game.load("level_05");
  auto parts = game.defaultParts();
  parts.binding = bindingEntry("5b0c8d1e-0000-4000-8000-000000000001");
  record::replace(parts.game[1], "gold", "777");
  // The copy is enciphered with the configured key, since installCopy has to decipher it before it
  // can replace the binding.
  const std::string copy = D64X::Encrypt(joinState(parts), game.config().cipherKey);
  const std::string before = SavingManager::storedCopy();
  EXPECT_FALSE(SavingManager::installCopy("not a copy"));
  // This copy deciphers correctly but cannot be split, so the refusal covers the structure as well
  // as the coding.
  EXPECT_FALSE(SavingManager::installCopy(D64X::Encrypt("app_id=x;|gold=1;", game.config().cipherKey)));
  EXPECT_EQ(SavingManager::storedCopy(), before);
  ASSERT_TRUE(SavingManager::installCopy(copy));
  EXPECT_NE(SavingManager::getData(1, "gold"), "777");  // memory is untouched until the next start
  game.load("level_05");
  EXPECT_FALSE(game.engine().quitRequested());
  EXPECT_EQ(SavingManager::getData(1, "gold"), "777");
  // The installed copy is bound to this device, and survives a restart.
  game.restart();
  game.load("level_05");
  // checkID gets the whole deciphered state here, where the binding entry is, and must return this
  // device's identifier instead of the foreign one.
  EXPECT_EQ(SavingManager::checkID(D64X::Decrypt(SavingManager::storedCopy(), game.config().cipherKey)),
            game.device().identifier());
}

TEST(StoreStartup, TheRaceRecordIsResetAtEveryStart) {
  TempFolder folder;
  StoreGame game(folder.path());
  game.load("level_05");
  const std::string initial = SavingManager::gameRecord(0);
  SavingManager::setData(0, "gold", "50");
  // Record 1 gets the same value as a control: after the next scene load it keeps 50 while record
  // 0 is back at its initial text.
  SavingManager::setData(1, "gold", "50");
  ASSERT_TRUE(SavingManager::saveData());
  EXPECT_EQ(entryOf(game.storedParts()->game[0], "gold"), "50");  // stored, but never used
  game.load("level_11");
  EXPECT_EQ(SavingManager::gameRecord(0), initial);
  EXPECT_EQ(SavingManager::getData(1, "gold"), "50");
}

TEST(StoreStartup, ChangesWithoutACommitAreGoneAtTheNextScene) {
  TempFolder folder;
  StoreGame game(folder.path());
  game.load("level_05");
  const std::string gold = SavingManager::getData(1, "gold");
  SavingManager::setData(1, "gold", "12");
  SavingManager::setDecData(0, "control", "1");
  game.load("level_05");
  // A scene load reads the stored state again, so the uncommitted 12 is replaced by the gold
  // committed at the first start.
  EXPECT_EQ(SavingManager::getData(1, "gold"), gold);
  EXPECT_EQ(SavingManager::getDecData(0, "control"), "2");
}

TEST(StoreStartup, TheMenuSceneRestoresThePlayersBall) {
  TempFolder folder;
  StoreGame game(folder.path());
  auto parts = game.defaultParts();
  record::replace(parts.game[6], "pl_ball1", "27");
  record::replace(parts.game[6], "pl_ball2", "30");
  game.writeState(parts, 2);
  game.load("level_05");
  EXPECT_EQ(SavingManager::getData(6, "pl_ball1"), "27");
  game.load("start_game");
  // The menu copies pl_ball2 over pl_ball1, so 27 becomes 30; the level scene above left 27 in
  // place.
  EXPECT_EQ(SavingManager::getData(6, "pl_ball1"), "30");
}

TEST(StoreStartup, TheMenuSceneComputesThePlayerLevel) {
  struct Case {
    const char* apk;
    const char* lvl;
    const char* exp;
    int level;
    const char* goal;
    const char* lvlNew;
  };
  // With apk 100 the goals of levels 1 to 5 are 200, 500, 900, 1400 and 2000: each step is 100
  // larger than the last. Reaching a goal exactly moves up, so 1400 gives level 5. A stored level
  // is never lowered (7 stays 7 with no exp), and lvl_new becomes 1 only when the level rises.
  const Case cases[] = {
      {"100", "0", "199", 1, "200", "1"},  {"100", "0", "200", 2, "500", "1"},
      {"100", "0", "1400", 5, "2000", "1"}, {"100", "7", "0", 7, "3500", "0"},
      {"100", "1", "0", 1, "200", "0"},    {"0", "3", "500", 3, "0", "0"},  // a zero step never loops
  };
  for (const auto& c : cases) {
    TempFolder folder;
    StoreGame game(folder.path());
    auto parts = game.defaultParts();
    record::replace(parts.game[1], "apk", c.apk);
    record::replace(parts.game[1], "lvl", c.lvl);
    record::replace(parts.game[1], "exp", c.exp);
    game.writeState(parts, 2);
    game.load("level_05");
    // The level is computed in the menu scene only; after a level scene both values are still
    // zero.
    EXPECT_EQ(SavingManager::getCurrentLevel(), 0);
    EXPECT_EQ(SavingManager::getLevelExpGoal(), "0");
    game.load("start_game");
    EXPECT_EQ(SavingManager::getCurrentLevel(), c.level) << c.exp;
    EXPECT_EQ(SavingManager::getLevelExpGoal(), c.goal) << c.exp;
    // The computed level is also written back to record 1, so later reads of lvl agree with
    // getCurrentLevel.
    EXPECT_EQ(SavingManager::getData(1, "lvl"), std::to_string(c.level)) << c.exp;
    EXPECT_EQ(SavingManager::getData(6, "lvl_new"), c.lvlNew) << c.exp;
  }
}

}  // namespace
}  // namespace rb::test
