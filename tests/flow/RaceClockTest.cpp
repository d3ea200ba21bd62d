// The race clock in a real race scene: set-up by mode, goal stages and their sounds, the
// last-seconds warnings, the HUD digits, the finish and the ghost-recording rule.
#include <gtest/gtest.h>

#include <regex>

#include "pages/CanvSwitchGame.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiImage.h"
#include "race/flow/GameScores.h"
#include "race/flow/GameTimer.h"
#include "race/flow/IngameScores.h"
#include "race/flow/RaceNumbers.h"
#include "tests/flow/RaceFixture.h"

namespace rb::test {
namespace {

// Runs the clock in a loaded race scene and checks it by what the player would notice, the digit
// sprites and the sounds, and by what it writes to the race, level and settings records.
class RaceClockTest : public ::testing::Test, public RaceFixture {
 protected:
  // Looked up on each call and not kept, because some tests load the scene several times.
  GameTimer& timer() { return *GameTimer::Instance(); }
  // Minute, tens and seconds of the goal by their sprite names: a goal of 40 s reads "num_0 num_4
  // num_0".
  std::string goalDigits() {
    return timer().goal_min->sprite + " " + timer().goal_sec1->sprite + " " + timer().goal_sec2->sprite;
  }
  // The sounds heard, each with the race time it came at (to the hundredth).
  std::vector<std::pair<std::string, double>> heardInRace() {
    std::vector<std::pair<std::string, double>> out;
    // The sounds are logged in level time, which also counts the wait before the release. "delta"
    // is the level time of the release: a sound at 43.2 with a delta of 3.2 came at 40.0 s of the
    // race.
    const double delta = parseNumber(race("delta"));
    for (const auto& h : audio->heard) out.emplace_back(h.sound, std::round((h.levelTime - delta) * 100) / 100);
    return out;
  }
};

TEST_F(RaceClockTest, StagesRunFromTheBestTimeThroughTheMedalsWithWarningsBeforeBronze) {
  level("time") = "40.000";
  load();
  gameSeconds(0.2);
  EXPECT_DOUBLE_EQ(timer().goal_time, 40.0);
  EXPECT_EQ(goalDigits(), "num_0 num_4 num_0");
  // Stays false while the goal is the player's own best time. On a level never finished, where the
  // goal starts at gold, it is true from the start.
  EXPECT_FALSE(timer().timeChange);
  EXPECT_EQ(timer().goal_min->color, glm::vec4(1.0f));  // the authored colour until gold

  startRace();
  gameSeconds(47);
  // At 47 s the best time (40) and gold (45) have passed, so silver is the goal now.
  EXPECT_DOUBLE_EQ(timer().goal_time, 50.0);
  EXPECT_EQ(timer().goal_sec1->color, timer().color_silver);
  gameSeconds(15);

  // One change of goal each at the best time, gold and silver, then a warning in each of the last
  // three seconds before bronze at 60 s, and the bronze time itself.
  const std::vector<std::pair<std::string, double>> expected = {
      {"playTimeChange", 40}, {"playTimeChange", 45}, {"playTimeChange", 50}, {"playTimeLast", 57},
      {"playTimeLast", 58},   {"playTimeLast", 59},   {"playTimeLeft", 60}};
  const auto heard = heardInRace();
  // Has to stop the test on a mismatch, since the loop below uses the same index for both lists.
  ASSERT_EQ(heard.size(), expected.size());
  for (std::size_t i = 0; i < heard.size(); ++i) {
    EXPECT_EQ(heard[i].first, expected[i].first) << i;
    EXPECT_NEAR(heard[i].second, expected[i].second, 0.02) << i;
  }
  // Counts the warnings given: 57, 58 and 59 s.
  EXPECT_EQ(timer().lastCount, 3);
  // The race goes on after bronze: only the goal display is gone (1 s after the bronze time).
  EXPECT_FALSE(timer().goal_min->gameObject().activeSelf());
  EXPECT_FALSE(timer().goal_dot->gameObject().activeSelf());
  EXPECT_TRUE(timer().min->gameObject().activeSelf());
  EXPECT_FALSE(GameScores::Instance()->isFinished);
  // HUD clock at about 62 s: 1 minute, 0 tens, 2 seconds.
  EXPECT_EQ(timer().min->sprite + timer().sec1->sprite + timer().sec2->sprite, "num_1num_0num_2");
}

TEST_F(RaceClockTest, ANeverFinishedLevelStartsAtGoldWithoutASound) {
  load();
  gameSeconds(0.2);
  EXPECT_TRUE(timer().timeChange);
  EXPECT_DOUBLE_EQ(timer().goal_time, 45.0);
  EXPECT_EQ(goalDigits(), "num_0 num_4 num_5");
  EXPECT_EQ(timer().goal_sep1->color, timer().color_gold);
  startRace();
  gameSeconds(46);
  const auto heard = heardInRace();
  ASSERT_EQ(heard.size(), 1u);  // gold passed: the goal turns silver; no stage for a best time
  EXPECT_EQ(heard[0].first, "playTimeChange");
  EXPECT_NEAR(heard[0].second, 45.0, 0.02);
  // Index 3 means no medal. The running clock of 46 s would be within silver, but nothing has been
  // finished yet.
  EXPECT_EQ(timer().getMedalIndex(), 3);
}

TEST_F(RaceClockTest, TheFinishStoresThreeDecimalsEndingInZeroAndANewBest) {
  load();
  startRace();
  gameSeconds(42.345);
  // Read right before the finish with no frame in between, so the stored time can differ from it
  // only by the rounding to hundredths, at most 0.005.
  const double measured = raceTime();
  GameScores::Instance()->setFinish();

  const std::string stored = race("time");
  EXPECT_TRUE(std::regex_match(stored, std::regex(R"(\d+\.\d\d0)"))) << stored;
  EXPECT_NEAR(parseNumber(stored), measured, 0.005);
  EXPECT_EQ(level("time"), stored);
  // Holds the best time from before this finish, here the "999" of a level never finished,
  // although the level record already has the new one.
  EXPECT_EQ(settings("lvl_time_old"), "999");
  EXPECT_TRUE(timer().isNewTime);
  EXPECT_TRUE(timer().isNewMedal);  // none before, gold now
  EXPECT_EQ(timer().getMedalIndex(), 0);
  // The finish must also stop the repeating update, or the HUD clock would run on.
  EXPECT_FALSE(timer().isInvoking("updateTimer"));
}

TEST_F(RaceClockTest, AFinishEqualToTheBestIsNoNewBest) {
  load();
  startRace();
  gameSeconds(47.5);
  // Make the stored best exactly what this finish will store.
  const std::string expected = GameTimer::storedRaceTime(raceTime());
  level("time") = expected;
  timer().finishTimer();
  // Without this equality the checks below would not test a tie at all.
  ASSERT_EQ(race("time"), expected);
  EXPECT_FALSE(timer().isNewTime);
  EXPECT_FALSE(timer().isNewMedal);
  // The level's best was changed by hand after the load, and this finish does not copy it here.
  EXPECT_EQ(settings("lvl_time_old"), "999");
}

TEST_F(RaceClockTest, TeleportMissionEndsInGameOverAtItsLimit) {
  withMission = true;
  settings("isSpecOn") = "1";
  load();
  // Has to come between load(), which creates the mission, and the first frames, in which the
  // clock reads its type for the set-up.
  mission->type = RaceMissionInfo::Teleport;
  gameSeconds(0.2);
  EXPECT_DOUBLE_EQ(timer().time_bronze, 50.0);  // the silver time is the mission's limit
  EXPECT_EQ(timer().goal_min->color, timer().color_enemy);
  EXPECT_DOUBLE_EQ(timer().getWinTime(2), 50.0);
  // There is no gold to win in this mission, so its time is 0 and the limit is the one goal.
  EXPECT_DOUBLE_EQ(timer().getWinTime(0), 0.0);
  startRace();
  gameSeconds(50.3);
  const auto heard = heardInRace();
  // The warnings count down to the limit of 50 s, at 47, 48 and 49 s; the fourth sound is the
  // limit itself.
  ASSERT_EQ(heard.size(), 4u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(heard[static_cast<std::size_t>(i)].first, "playTimeLast");
    EXPECT_NEAR(heard[static_cast<std::size_t>(i)].second, 47.0 + i, 0.02);
  }
  EXPECT_EQ(heard[3].first, "playTimeLeft");
  EXPECT_TRUE(timer().isGameOver);
  // Measured in real time, because game time may be slowed or stopped once the race is over.
  realSeconds(1.0);
  EXPECT_TRUE(engine.currentScene().findComponent<CanvSwitchGame>()->pageShown(5));
  EXPECT_EQ(store.games[6]["lvl_upd"], "no");  // a lost race queues no map update
  EXPECT_EQ(store.commits, 1);
}

TEST_F(RaceClockTest, AnEnemyRaceRacesTheBestTimeAndHidesTheGoalWhenItPasses) {
  settings("isEnmOn") = "1";
  level("time") = "40.000";
  load();
  gameSeconds(0.2);
  EXPECT_DOUBLE_EQ(timer().goal_time, 40.0);
  EXPECT_EQ(goalDigits(), "num_0 num_4 num_0");
  EXPECT_EQ(timer().goal_min->color, glm::vec4(1.0f));  // the authored colour
  EXPECT_DOUBLE_EQ(timer().getWinTime(0), 0.0);         // no medals against the enemy
  startRace();
  gameSeconds(40.2);
  const auto heard = heardInRace();
  // Passing the best time is the one change of goal: no gold, silver or bronze follows it.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].first, "playTimeChange");
  EXPECT_NEAR(heard[0].second, 40.0, 0.02);
  EXPECT_EQ(timer().anim_timer->currentState(), "timer_hide");
  // The goal stays active while its hide animation plays and is switched off about a second after
  // the best time, so it is gone at 41.1 s.
  EXPECT_TRUE(timer().goal_min->gameObject().activeSelf());
  gameSeconds(0.9);
  EXPECT_FALSE(timer().goal_min->gameObject().activeSelf());
  EXPECT_EQ(timer().lastCount, 0);  // no last-seconds warnings in an enemy race
}

TEST_F(RaceClockTest, TheHudClockHasOneMinutesDigitThatStopsAtNine) {
  load();
  startRace();
  struct Case {
    double raceTime;
    const char* shown;
  };
  // 599.9 s shows as 9:59, as parts of a second are cut off and not rounded. 725 s is 12:05: the
  // minutes stay at 9 while the seconds go on as usual.
  for (const Case c : {Case{65.7, "num_1num_0num_5"}, Case{599.9, "num_9num_5num_9"}, Case{725.0, "num_9num_0num_5"}}) {
    // Moves the release back so that the race time is the case's value at once, without running up
    // to twelve minutes of frames.
    timer().delta = engine.time().timeSinceLevelLoad() - c.raceTime;
    timer().call("updateTimer");
    EXPECT_EQ(timer().min->sprite + timer().sec1->sprite + timer().sec2->sprite, c.shown) << c.raceTime;
  }
}

TEST_F(RaceClockTest, OtherMissionsHideTheClock) {
  withMission = true;
  settings("isSpecOn") = "1";
  load();
  mission->type = RaceMissionInfo::Bomb;
  gameSeconds(0.2);
  EXPECT_FALSE(timer().min->gameObject().activeSelf());
  EXPECT_FALSE(timer().goal_sec2->gameObject().activeSelf());
  startRace();
  EXPECT_NE(race("delta"), "0");  // the release time is still stored
  EXPECT_FALSE(timer().isInvoking("updateTimer"));
}

TEST_F(RaceClockTest, WhichRunsAreStoredAsTheGhost) {
  struct Case {
    const char* what;
    bool special, gameOver, breakPoint, newTime;
    const char* best;
    const char* spec;
    const char* ghost;
    int collected;
    bool stored;
  };
  // In a mission "spec" says whether it was ever done, as the best time does for a race. A lost
  // mission is stored only if it was never done; a collect mission done before needs more than its
  // goal of 100.
  const Case cases[] = {
      {"partial run, first ever", false, true, false, false, "999", "0", "999", 0, true},
      {"partial run, a ghost exists", false, true, false, false, "999", "0", "35.2", 0, false},
      {"partial run past the break point", false, true, true, false, "999", "0", "35.2", 0, true},
      {"partial run on a finished level", false, true, true, false, "50.000", "0", "999", 0, false},
      {"finished with a new best", false, false, false, true, "50.000", "0", "35.2", 0, true},
      {"finished without a new best", false, false, false, false, "50.000", "0", "35.2", 0, false},
      {"mission lost, never done", true, true, false, false, "999", "0", "999", 0, true},
      {"mission lost, done before", true, true, true, false, "999", "1", "999", 0, false},
      {"collect done above the goal", true, false, false, false, "999", "1", "999", 101, true},
      {"collect at the goal, done before", true, false, false, false, "999", "1", "999", 100, false},
      {"collect at the goal, never done", true, false, false, false, "999", "0", "999", 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    withMission = c.special;
    settings("isSpecOn") = c.special ? "1" : "0";
    level("time") = c.best;
    level("spec") = c.spec;
    // The ghosts of missions and of ordinary races are kept apart, in plain records 24 and 4.
    store.plains[c.special ? 24 : 4]["time"] = c.ghost;
    load();
    if (c.special) mission->type = RaceMissionInfo::Collect;
    for (int i = 0; i < c.collected; ++i) IngameScores::Instance()->increaseSpec();
    // These flags are set by hand after the load because no race is run here: shouldRecord() is
    // asked directly for its decision.
    timer().isGameOver = c.gameOver;
    timer().isBreakPointDone = c.breakPoint;
    timer().isNewTime = c.newTime;
    EXPECT_EQ(timer().shouldRecord(), c.stored);
  }
}

TEST(RaceClockRules, MedalIndexThresholdsAreInclusive) {
  struct Case {
    double time;
    int medal;
  };
  // Each limit still belongs to the better medal: 45.0 is gold and 45.01 already silver. Past 60
  // the index is 3, no medal.
  const Case cases[] = {{44.99, 0}, {45.0, 0}, {45.01, 1}, {50.0, 1}, {59.99, 2}, {60.0, 2}, {60.01, 3}, {999, 3}};
  for (const Case& c : cases) EXPECT_EQ(GameTimer::medalIndex(c.time, 45, 50, 60), c.medal) << c.time;
  // Enemy races and missions have no thresholds: never a medal.
  EXPECT_EQ(GameTimer::medalIndex(30, 0, 0, 0), 3);
}

TEST(RaceClockRules, StoredRaceTimeHasTwoRoundedDecimalsAndAZero) {
  // Rounding may carry into the whole seconds: 9.999 becomes 10.00 and, with the added zero,
  // "10.000".
  const std::pair<double, const char*> cases[] = {
      {75.456, "75.460"}, {75.454, "75.450"}, {40.0, "40.000"}, {9.999, "10.000"}, {0.5, "0.500"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(GameTimer::storedRaceTime(seconds), text) << seconds;
}

}  // namespace
}  // namespace rb::test
