/*
 * Checks the static helpers of MapsManager that turn a best time in seconds into minutes, seconds
 * and hundredths, and that tie a stage to its levels and arrows. Each test walks a table and
 * streams the input into the failure message, so a broken row can be told from its neighbours. No
 * scene is loaded for these calls.
 */
#include <gtest/gtest.h>

#include "progression/MapsManager.h"
#include "race/flow/RaceText.h"

namespace rb {
namespace {

// Hundredths are cut, not rounded: 59.999 stays 00:59.99. The value 999.0 marks no time, while
// 998.99 still prints as 16:38.99.
TEST(MapTime, BestTimesAsMinutesSecondsHundredths) {
  const struct {
    double time;
    const char* text;
  } cases[] = {
      {999.0, "--:--.--"}, {85.24, "01:25.24"},  {0.0, "00:00.00"},     {60.0, "01:00.00"},
      {59.999, "00:59.99"}, {75.46, "01:15.46"}, {125.5, "02:05.50"},    {600.05, "10:00.05"},
      {3599.99, "59:59.99"}, {45.1, "00:45.10"}, {9.07, "00:09.07"},     {75.460, "01:15.46"},
      {0.999, "00:00.99"},  {998.99, "16:38.99"}, {1e-6, "00:00.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(MapsManager::getStringTime(c.time), c.text) << c.time;
}

TEST(MapTime, NoTimeDiffersFromTheRaceDisplayOnlyForZero) {
  // The race shows a time of 0 as no time; the map as a time.
  EXPECT_EQ(raceTimeText(0.0), "--:--.--");
  EXPECT_EQ(MapsManager::getStringTime(0.0), "00:00.00");
  for (double t : {999.0, 12.34, 85.24, 301.5}) EXPECT_EQ(MapsManager::getStringTime(t), raceTimeText(t)) << t;
}

TEST(MapStages, LevelsAndArrowsOfEachStage) {
  const struct {
    int stage;
    std::vector<int> levels;
    std::vector<int> arrows;
  } cases[] = {{0, {0}, {0}},           {1, {1, 2, 3}, {1, 7}},     {2, {4, 5, 6}, {2, 8}},
               {3, {7, 8, 9}, {3, 9}},  {4, {10, 11, 12}, {4, 10}}, {5, {13, 14, 15}, {5, 11}},
               {6, {16, 17, 18}, {6, 12}}, {7, {19}, {13}},          {8, {}, {}}};
  for (const auto& c : cases) {
    EXPECT_EQ(MapsManager::stageLevels(c.stage), c.levels) << c.stage;
    EXPECT_EQ(MapsManager::stageArrows(c.stage), c.arrows) << c.stage;
    // The reverse lookup must agree with the table: levels 4 to 6 all give stage 2.
    for (int level : c.levels) EXPECT_EQ(MapsManager::stageOfLevel(level), c.stage) << level;
  }
}

}  // namespace
}  // namespace rb
