// The typed accessors on a running store: each value convention read and written the way the
// text API stores it, numbers with "." whatever the C locale, and keys that name their record.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

#include "StoreHarness.h"
#include "store/RecordKeys.h"
#include "store/Records.h"
#include "store/intParse.h"

namespace rb::test {
namespace {

class TypedRecords : public ::testing::Test {
 protected:
  void SetUp() override { game.load("level_05"); }
  TempFolder folder;
  StoreGame game{folder.path()};
};

TEST_F(TypedRecords, IntegersFlagsAndTextsAreTheStoredText) {
  Records::setInt(key::profile::gold, 1234);
  EXPECT_EQ(SavingManager::getData(record::kProfile, "gold"), "1234");
  EXPECT_EQ(Records::getInt(key::profile::gold), 1234);
  // The race record's gold is another entry of the same name.
  EXPECT_EQ(SavingManager::getData(record::kRace, "gold"), "0");

  Records::setFlag(key::flags::levelGained, true);
  EXPECT_EQ(SavingManager::getData(record::kFlags, "lvl_new"), "1");
  EXPECT_TRUE(Records::getFlag(key::flags::levelGained));
  Records::setFlag(key::flags::levelGained, false);
  EXPECT_EQ(SavingManager::getData(record::kFlags, "lvl_new"), "0");

  Records::setText(key::settings::language, "Russian");
  EXPECT_EQ(SavingManager::getDecData(record::kSettings, "lang"), "Russian");
  EXPECT_EQ(Records::getText(key::settings::language), "Russian");

  // Integers are read digit by digit, as everywhere in the store.
  SavingManager::setDecData(record::kSettings, "sel_stage", "12.5");
  EXPECT_EQ(Records::getInt(key::settings::selectedStage), intParse::ParseFast("12.5"));
}

TEST_F(TypedRecords, KeysOfManyRecordsReachTheirOwnRecord) {
  Records::setText(key::level::bestTime.of(3), "41.250");
  EXPECT_EQ(SavingManager::getData(10, "time"), "41.250");
  EXPECT_EQ(SavingManager::getData(9, "time"), "999");
  Records::setInt(key::ball::abilityLevel.in(record::ball(2)), 4);
  EXPECT_EQ(SavingManager::getData(29, "x_abil"), "4");
  Records::setText(key::recording::time.of(record::recording(19, true)), "77.5");
  EXPECT_EQ(SavingManager::getDecData(42, "time"), "77.5");
  EXPECT_EQ(SavingManager::getDecData(22, "time"), "999");
  Records::setInt(GameKey{record::kGoalStates, key::goal(7)}, 2);
  EXPECT_EQ(SavingManager::getData(3, "gl07"), "2");
  Records::setInt(PlainKey{record::kHints, key::hints::tip(36)}, 5);
  EXPECT_EQ(SavingManager::getDecData(23, "36"), "5");
}

TEST_F(TypedRecords, NumbersUseADotInEveryLocale) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {{85.24, "85.24"}, {0.006, "0.006"}, {999.0, "999"},      {1.2, "1.2"},
                        {120.48, "120.48"}, {3.183397, "3.183397"}, {12345678.0, "1.234568e+07"}};
  // A locale with a decimal comma, when the system has one: printf would write "85,24".
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  for (const Case& c : cases) {
    EXPECT_EQ(Records::formatFloat(c.value), c.text);
    Records::setFloat(key::level::enemyTime.of(0), c.value);
    EXPECT_EQ(SavingManager::getData(record::level(0), "etme"), c.text);
    EXPECT_NEAR(Records::getFloat(key::level::enemyTime.of(0)), c.value, c.value * 1e-6) << c.text;
  }
  EXPECT_DOUBLE_EQ(Records::parseFloat("85.24"), 85.24);
  EXPECT_DOUBLE_EQ(Records::parseFloat("85,24"), 85.0);
  EXPECT_EQ(Records::parseFloat("no number"), 0.0);
  std::setlocale(LC_NUMERIC, previous.c_str());
  if (!comma) GTEST_LOG_(INFO) << "no de_DE locale here: the numbers were checked in the C locale only";
}

TEST_F(TypedRecords, AnEntryIsKeyValueAndSemicolon) {
  EXPECT_EQ(Records::entry(key::settings::reminderDays, "2"), "noteCnt=2;");
  EXPECT_EQ(Records::entry(key::hints::hintCounter(3), "0"), "hlp3=0;");
}

}  // namespace
}  // namespace rb::test
