// The race-end commit: tallies into profile totals and experience, the result reward, and the
// anti-tamper check that keeps impossible tallies out of the profile.
#include <gtest/gtest.h>

#include <map>

#include "StoreHarness.h"
#include "store/intParse.h"

namespace rb::test {
namespace {

// Both helpers read the live value through SavingManager at the moment of the call, so a test that
// compares before and after must copy the baseline into a local before it commits.
int profile(const char* key) { return intParse::ParseFast(SavingManager::getData(1, key)); }
int race(const char* key) { return intParse::ParseFast(SavingManager::getData(0, key)); }

// Each test starts in a freshly loaded level_05 on its own folder, with rejections gathered in
// `reports` as the event name, a space and the detail. The tests then write race tallies to record
// 0, commit, and compare record 1.
class Commit : public ::testing::Test {
 protected:
  void SetUp() override {
    game.load("level_05");
    SavingManager::setTamperReporter([this](std::string_view event, std::string_view detail) {
      reports.emplace_back(std::string(event) + " " + std::string(detail));
    });
  }
  // The reporter holds a pointer to this fixture and is set on SavingManager itself, so it has to
  // be cleared before the fixture goes away.
  void TearDown() override { SavingManager::setTamperReporter(nullptr); }
  // The three values have to agree for the factor of 2 to count: with crtv4 at 0, a mul4 of 2 is
  // rejected and the factor falls back to 1, as AlteredExperienceValuesAndMultipliersAreRejected
  // checks.
  void doubleExperience() {
    SavingManager::setData(1, "crtv4", "1");
    SavingManager::setData(1, "cml4", "2");
    SavingManager::setData(1, "mul4", "2");
  }
  TempFolder folder;
  // Declared after `folder` because its initializer uses the path; it is also destroyed first,
  // while the folder still exists.
  StoreGame game{folder.path()};
  std::vector<std::string> reports;
};

TEST_F(Commit, TalliesBecomeTotalsAndExperience) {
  doubleExperience();
  const int stars = profile("all_stars"), trees = profile("all_trees"), exp = profile("exp"), gold = profile("gold");
  const int exStars = race("ex_stars"), exJump = race("ex_trap_jump"), exPk = race("ex_pk_act");
  SavingManager::setData(0, "all_stars", "3");
  SavingManager::setData(0, "all_trees", "4");
  SavingManager::setData(0, "all_trap_jump", "2");
  SavingManager::setData(0, "pk_gr", "1");
  SavingManager::setData(0, "pk_ye", "2");
  SavingManager::setData(0, "pk_bl", "3");
  SavingManager::setData(0, "gold", "45");
  SavingManager::setData(0, "trap_speed", "5");  // shown during the race, never committed
  SavingManager::setData(0, "exp", "100000");     // the race's own experience is not committed
  SavingManager::saveIngameData(RaceOutcome{});
  EXPECT_EQ(profile("all_stars"), stars + 3);
  // The multiplier applies to the tree total as well as to the experience: 4 trees with a factor
  // of 2 add 8, while the 3 stars above add just 3.
  EXPECT_EQ(profile("all_trees"), trees + 8);
  // These four are compared without a baseline, so the test also relies on them counting as 0 in
  // the initial profile.
  EXPECT_EQ(profile("trap_jump"), 2);
  EXPECT_EQ(profile("pk_gr"), 1);
  EXPECT_EQ(profile("pk_ye"), 2);
  EXPECT_EQ(profile("pk_bl"), 3);
  EXPECT_EQ(profile("gold"), gold + 45);
  // Each tally is multiplied by its own worth from the race record and then by 2. Trees have no
  // such entry and count 1 each, so 4 trees give 8. The 6 is the sum of the three pk tallies, 1 +
  // 2 + 3. Gold, trap_speed and the race's own exp of 100000 add nothing.
  EXPECT_EQ(profile("exp"), exp + 3 * exStars * 2 + 4 * 2 + 2 * exJump * 2 + 6 * exPk * 2);
  EXPECT_TRUE(reports.empty());
}

TEST_F(Commit, OnlyAFinishedRaceEarnsItsResult) {
  // Level 5 (game record 12). Race times against the medal limits, and the other race modes.
  const double t1 = std::stod(SavingManager::getData(12, "t1"));
  const double t3 = std::stod(SavingManager::getData(12, "t3"));
  const int ex1 = intParse::ParseFast(SavingManager::getData(12, "ex1"));
  const int ex2 = intParse::ParseFast(SavingManager::getData(12, "ex2"));
  const int ex3 = intParse::ParseFast(SavingManager::getData(12, "ex3"));
  struct Case {
    const char* name;
    RaceOutcome outcome;
    std::string time;
    int reward;
  };
  // The variants below are copies of this one, so `finished` has to be set before they are made.
  RaceOutcome finished;
  finished.finished = true;
  RaceOutcome enemyWon = finished, enemyLost = finished, collectShort = finished, mission = finished;
  RaceOutcome noMission = finished;
  enemyWon.enemyRace = enemyLost.enemyRace = true;
  enemyLost.enemyFinishedFirst = true;
  collectShort.specialMission = mission.specialMission = true;
  collectShort.collectMission = true;
  // 7 of 10 leaves the goal unmet, so the race earns nothing although it was finished.
  collectShort.specGoal = 10;
  collectShort.specCount = 7;
  noMission.specialMission = noMission.courseWithoutMission = true;
  // The medal limits are inclusive: a time equal to t1 earns ex1 and one equal to t3 still earns
  // ex3, while t1 + 0.01 drops to ex2. Against an enemy the order of arrival decides and not the
  // time, so 999 still earns ex1 for a win, and a loss earns ex2.
  const Case cases[] = {
      {"left before the finish", RaceOutcome{}, std::to_string(t1 - 1), 0},
      {"gold time", finished, std::to_string(t1), ex1},
      {"silver time", finished, std::to_string(t1 + 0.01), ex2},
      {"bronze time", finished, std::to_string(t3), ex3},
      {"slower than bronze", finished, std::to_string(t3 + 0.5), 0},
      {"no time", finished, "999", 0},
      {"enemy beaten", enemyWon, "999", ex1},
      {"enemy first", enemyLost, "30", ex2},
      {"collect short of its goal", collectShort, "30", 0},
      {"mission done", mission, "30", ex1},
      {"mission race on a course without one", noMission, "30", 0},
  };
  for (const auto& c : cases) {
    SavingManager::setData(0, "time", c.time);
    // The level is not loaded again between cases and the rewards add up in the profile, so the
    // baseline is read anew each time.
    const int before = profile("exp");
    SavingManager::saveIngameData(c.outcome);
    EXPECT_EQ(profile("exp") - before, c.reward) << c.name;
  }
  // The level comes from the scene unless the outcome names it.
  RaceOutcome other = finished;
  // Level 0 is game record 7, while the loaded scene would give record 12. A time of 1 is meant to
  // be within the gold limit there, so the expected gain is that record's ex1.
  other.level = 0;
  SavingManager::setData(0, "time", "1");
  const int before = profile("exp");
  SavingManager::saveIngameData(other);
  EXPECT_EQ(profile("exp") - before, intParse::ParseFast(SavingManager::getData(7, "ex1")));
}

TEST_F(Commit, ImpossibleTalliesAreRejectedAndReported) {
  struct Case {
    const char* key;
    const char* value;
    // The profile's name for the tally, kept apart because it can differ: all_trap_jump is
    // committed as trap_jump.
    const char* profileKey;
  };
  // Three kinds of bad value: out of range (negative, too high, or too large for a 32-bit int),
  // not a whole number in plain digits ("1e3", "4.5"), and digits with a leading space.
  const Case cases[] = {
      {"gold", "-5", "gold"},          {"gold", "99999999999", "gold"}, {"gold", "2001", "gold"},
      {"gold", "1e3", "gold"},         {"all_stars", "501", "all_stars"}, {"all_trees", "4.5", "all_trees"},
      {"all_trap_jump", " 3", "trap_jump"}, {"pk_ye", "101", "pk_ye"},
  };
  for (const auto& c : cases) {
    // A fresh load for each case, since exactly one report is expected and a bad tally left over
    // from the case before would add another.
    game.load("level_05");
    const int before = profile(c.profileKey);
    const int exp = profile("exp");
    reports.clear();
    // Two valid stars go along with the bad tally to show that a rejection drops one tally and not
    // the whole commit. When the stars are the bad tally, there is no valid companion.
    SavingManager::setData(0, "all_stars", c.key == std::string("all_stars") ? c.value : "2");
    SavingManager::setData(0, c.key, c.value);
    SavingManager::saveIngameData(RaceOutcome{});
    EXPECT_EQ(profile(c.profileKey), before) << c.key << "=" << c.value;
    ASSERT_EQ(reports.size(), 1u) << c.key << "=" << c.value;
    EXPECT_TRUE(reports[0].starts_with(std::string(SavingManager::kTamperEvent))) << reports[0];
    // The other tallies still count.
    if (c.key != std::string("all_stars")) {
      EXPECT_EQ(profile("exp"), exp + 2 * race("ex_stars")) << c.key;
    }
  }
}

TEST_F(Commit, AlteredExperienceValuesAndMultipliersAreRejected) {
  // A star worth more than the initial race record says: the stars are not committed.
  SavingManager::setData(0, "ex_stars", "1000");
  SavingManager::setData(0, "all_stars", "3");
  SavingManager::setData(0, "gold", "10");
  const int stars = profile("all_stars"), gold = profile("gold"), exp = profile("exp");
  SavingManager::saveIngameData(RaceOutcome{});
  EXPECT_EQ(profile("all_stars"), stars);
  EXPECT_EQ(profile("exp"), exp);
  EXPECT_EQ(profile("gold"), gold + 10);
  ASSERT_EQ(reports.size(), 1u);

  // A multiplier without its card counts as 1.
  game.load("level_05");
  // The report about the stars is still in the list and would make the count below 2.
  reports.clear();
  SavingManager::setData(1, "crtv4", "0");
  SavingManager::setData(1, "mul4", "2");
  SavingManager::setData(0, "all_trees", "4");
  const int trees = profile("all_trees");
  SavingManager::saveIngameData(RaceOutcome{});
  // 4 trees count once each; with the factor accepted the total would have grown by 8. The tally
  // itself is kept, and just the multiplier is reported.
  EXPECT_EQ(profile("all_trees"), trees + 4);
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(Commit, WithoutAReporterRejectionsAreLogged) {
  SavingManager::setTamperReporter(nullptr);
  SavingManager::setData(0, "gold", "-1");
  SavingManager::saveIngameData();
  EXPECT_TRUE(game.logged("race tally rejected, gold"));
}

}  // namespace
}  // namespace rb::test
