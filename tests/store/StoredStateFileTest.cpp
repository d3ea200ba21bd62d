// A data folder written by the game before the record keys were named (made with
// data/stored_state/make.rbs: a first race on level_01 finished with a gold medal, then the
// menu): it loads, every record reads as that game's own dump says, the named keys read the
// same values, and a commit writes the stored state back byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "StoreHarness.h"
#include "store/RecordKeys.h"
#include "store/RecordText.h"
#include "store/Records.h"

namespace rb::test {
namespace {

const std::filesystem::path kData = std::filesystem::path(RB_TEST_DATA_DIR) / "stored_state";

std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// "game N text" and "plain N text" lines of `ridgeball store dump`, by "game N" / "plain N".
std::map<std::string, std::string> dumpedRecords() {
  std::map<std::string, std::string> out;
  std::istringstream in(fileText(kData / "records.txt"));
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("game ") && !line.starts_with("plain ")) continue;
    const auto second = line.find(' ', line.find(' ') + 1);
    out[line.substr(0, second)] = line.substr(second + 1);
  }
  return out;
}

class StoredStateFile : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"prefs.dat", "device_id"})
      std::filesystem::copy_file(kData / name, folder.path() / name);
    dump = dumpedRecords();
    ASSERT_EQ(dump.size(), static_cast<std::size_t>(kGameRecordCount + kPlainRecordCount));
  }
  std::string dumped(const char* kind, int n) const { return dump.at(std::string(kind) + " " + std::to_string(n)); }
  std::string dumpedValue(const char* kind, int n, std::string_view key) const {
    return std::string(record::lookup(dumped(kind, n), key).value_or("(missing)"));
  }

  TempFolder folder;
  std::map<std::string, std::string> dump;
};

TEST_F(StoredStateFile, LoadsWithEveryRecordAsBefore) {
  StoreGame game(folder.path());
  game.load("level_05");
  EXPECT_FALSE(game.logged("ID Error"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "set-aside"));  // nothing was refused
  for (int n = 0; n < kGameRecordCount; ++n) EXPECT_EQ(SavingManager::gameRecord(n), dumped("game", n)) << "game record " << n;
  for (int n = 0; n < kPlainRecordCount; ++n)
    EXPECT_EQ(SavingManager::plainRecord(n), dumped("plain", n)) << "plain record " << n;
}

TEST_F(StoredStateFile, TheNamedKeysReadTheStoredValues) {
  StoreGame game(folder.path());
  game.load("level_05");
  for (const GameKey k : key::race::all) EXPECT_EQ(Records::getText(k), dumpedValue("game", k.record, k.name)) << k.name;
  for (const GameKey k : key::profile::all) EXPECT_EQ(Records::getText(k), dumpedValue("game", k.record, k.name)) << k.name;
  for (const GameKey k : key::flags::all) EXPECT_EQ(Records::getText(k), dumpedValue("game", k.record, k.name)) << k.name;
  for (const PlainKey k : key::settings::all) EXPECT_EQ(Records::getText(k), dumpedValue("plain", k.record, k.name)) << k.name;
  for (int l = 0; l < record::kLevelCount; ++l)
    for (const LevelKey k : key::level::all)
      EXPECT_EQ(Records::getText(k.of(l)), dumpedValue("game", record::level(l), k.name)) << "level " << l << " " << k.name;
  for (const BallKey k : key::ball::playerBall)
    EXPECT_EQ(Records::getText(k.in(record::kPlayerBall)), dumpedValue("game", record::kPlayerBall, k.name)) << k.name;

  // What the race and the menu left, through the typed reads.
  EXPECT_DOUBLE_EQ(Records::getFloat(key::level::bestTime.of(1)), 80.61);
  EXPECT_EQ(Records::getText(key::level::enemyRace.of(1)), "1");  // gold won: the enemy race is open
  EXPECT_EQ(Records::getInt(key::profile::goldMedalLevels), 1);
  EXPECT_EQ(Records::getInt(key::profile::playerLevel), 2);
  EXPECT_EQ(Records::getInt(key::profile::experience), 242);
  EXPECT_TRUE(Records::getFlag(key::flags::levelGained));
  EXPECT_EQ(Records::getText(key::flags::mapUpdate), "0100010");
  EXPECT_DOUBLE_EQ(Records::getFloat(key::profile::steeringMultiplier), 1.2);
  EXPECT_EQ(Records::getInt(PlainKey{record::kHints, key::hints::hintCounter(1)}), 1);
  EXPECT_EQ(Records::getText(PlainKey{record::kMedals, key::levelEntry(1)}), "3");  // the map has not shown it yet
}

TEST_F(StoredStateFile, ACommitAfterLoadingWritesTheSameState) {
  const std::string before = fileText(folder.path() / "prefs.dat");
  StoreGame game(folder.path());
  const auto plainBefore = D64X::TryDecrypt(game.prefs().getString("gameData"), game.config().cipherKey);
  ASSERT_TRUE(plainBefore.has_value());
  game.load("level_05");
  game.ops().commits = 0;
  ASSERT_TRUE(SavingManager::saveData());
  EXPECT_EQ(game.ops().commits, 1);
  const auto plainAfter = D64X::TryDecrypt(game.prefs().getString("gameData"), game.config().cipherKey);
  ASSERT_TRUE(plainAfter.has_value());
  EXPECT_EQ(*plainAfter, *plainBefore);
  EXPECT_EQ(fileText(folder.path() / "prefs.dat"), before);
}

}  // namespace
}  // namespace rb::test
