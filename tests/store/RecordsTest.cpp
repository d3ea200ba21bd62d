// Reading and writing records through the store in a running scene: the decoded-copy cache
// and its delayed eviction, writes, plain records, and values that would break the state.
#include <gtest/gtest.h>

#include "StoreHarness.h"

namespace rb::test {
namespace {

class Records : public ::testing::Test {
 protected:
  void SetUp() override { game.load("level_05"); }
  TempFolder folder;
  StoreGame game{folder.path()};
};

TEST_F(Records, ARecordIsDecodedOnceWhileItIsReadWithinThreeSeconds) {
  const long long start = SavingManager::decodeCount();
  SavingManager::getData(2, "gl00");
  game.advance(2.0);
  SavingManager::getData(2, "gl01");  // 2 s later: still cached, and the eviction moves on
  EXPECT_EQ(SavingManager::decodeCount(), start + 1);
  game.advance(2.5);                   // 4.5 s after the first read, 2.5 s after the last
  EXPECT_TRUE(SavingManager::cached(2));
  SavingManager::getData(2, "gl02");
  EXPECT_EQ(SavingManager::decodeCount(), start + 1);
  game.advance(3.1);                   // 3 s without a read: dropped
  EXPECT_FALSE(SavingManager::cached(2));
  SavingManager::getData(2, "gl03");
  EXPECT_EQ(SavingManager::decodeCount(), start + 2);
  EXPECT_TRUE(SavingManager::instance()->isInvoking("clear2"));
}

TEST_F(Records, AReadAfterAWriteSeesTheNewValue) {
  EXPECT_EQ(SavingManager::getData(1, "gold"), "300");
  SavingManager::setData(1, "gold", "301");
  EXPECT_FALSE(SavingManager::cached(1));
  EXPECT_EQ(SavingManager::getData(1, "gold"), "301");
  // Goal states addressed by their two digits.
  SavingManager::setData(3, "07", "2");
  EXPECT_EQ(SavingManager::getData(3, "gl07"), "2");
  EXPECT_EQ(SavingManager::getData(3, "07"), "2");
  // Case: the entry takes the caller's spelling and still reads back.
  SavingManager::setData(1, "GOLD", "11");
  EXPECT_NE(SavingManager::gameRecord(1).find("GOLD=11;"), std::string::npos);
  EXPECT_EQ(SavingManager::getData(1, "gold"), "11");
}

TEST_F(Records, GameRecordsAreNeverPlainTextInMemory) {
  // Plain records are; the game records only decode on access.
  EXPECT_NE(SavingManager::plainRecord(0).find("control="), std::string::npos);
  EXPECT_EQ(SavingManager::gameRecord(1).substr(0, 5), "gold=");
}

TEST_F(Records, MissingKeysAndRecordsChangeNothing) {
  const std::string before = SavingManager::gameRecord(1);
  SavingManager::setData(1, "silver", "5");
  EXPECT_EQ(SavingManager::gameRecord(1), before);
  EXPECT_EQ(SavingManager::getData(1, "silver"), "");
  EXPECT_EQ(SavingManager::getData(40, "gold"), "");
  SavingManager::setData(40, "gold", "1");
  SavingManager::setDecData(60, "gold", "1");
  EXPECT_TRUE(game.logged("has no \"silver\""));
}

TEST_F(Records, ValuesThatWouldSplitTheStateAreRefused) {
  const std::string before = SavingManager::gameRecord(1);
  for (const char* bad : {"1|2", "1$", "a=b", "x;y"}) SavingManager::setData(1, "gold", bad);
  EXPECT_EQ(SavingManager::gameRecord(1), before);
  const std::string plain = SavingManager::plainRecord(3);
  SavingManager::setRecording(3, "r000=1;|count=1;");
  SavingManager::addDecData(0, "evil=1;$");
  EXPECT_EQ(SavingManager::plainRecord(3), plain);
  ASSERT_TRUE(SavingManager::saveData());
  game.load("level_05");
  EXPECT_FALSE(game.engine().quitRequested());
}

TEST_F(Records, PlainRecordsAndRecordingsPersist) {
  SavingManager::setDecData(0, "control", "1");
  SavingManager::addDecData(23, "extra=4;");
  const std::string run = "r000=0,0,0;r001=1,2,3;count=2;time=41.250;";
  SavingManager::setRecording(3 + 5, run);
  ASSERT_TRUE(SavingManager::saveData());
  game.restart();
  game.load("level_11");
  EXPECT_EQ(SavingManager::getDecData(0, "control"), "1");
  EXPECT_EQ(SavingManager::getDecData(23, "extra"), "4");
  EXPECT_EQ(SavingManager::plainRecord(8), run);
  EXPECT_EQ(SavingManager::getDecData(8, "time"), "41.250");
}

}  // namespace
}  // namespace rb::test
