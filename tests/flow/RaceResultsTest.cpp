// The end of a race in a real race scene: the finish, the results panel in the three race
// modes, the pending map update, the leaderboard flag and report, the analytics event.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "pages/CanvSwitchGame.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "race/flow/GameScores.h"
#include "race/flow/GameTimer.h"
#include "race/flow/IngameScores.h"
#include "race/flow/MenuInGame.h"
#include "race/flow/RaceNumbers.h"
#include "race/flow/RaceText.h"
#include "tests/flow/RaceFixture.h"

namespace rb::test {
namespace {

class RaceResultsTest : public ::testing::Test, public RaceFixture {
 protected:
  GameScores& scores() { return *GameScores::Instance(); }
  bool pageShown(int page) { return engine.currentScene().findComponent<CanvSwitchGame>()->pageShown(page); }
  // Races for `seconds` after the release, crosses the finish and waits for the results.
  void finishAfter(double seconds) {
    // startRace() returns about 0.05 s after the release, so the race time ends slightly above the
    // argument; choose arguments clear of the medal limits. The wait after setFinish() lets the
    // results come up, and it ends early once they stop game time.
    startRace();
    gameSeconds(seconds);
    scores().setFinish();
    gameSeconds(0.8);
  }
  // The analytics file is not emptied between loads, so in a test with several races the last line
  // belongs to the latest one. With no lines at all the result is a null json value.
  nlohmann::json lastEvent() {
    const auto lines = analyticsLines();
    return lines.empty() ? nlohmann::json() : nlohmann::json::parse(lines.back());
  }
  // The pending map update: "no" when nothing waits, otherwise seven characters. Two give the
  // level, then one each for the medal (0 gold, 1 silver, 2 bronze, 3 no better medal), the
  // artifact (1 found), the enemy win (2 won), the new best time (1) and the mission (1 done). So
  // "0121010" is level 01 with bronze, an artifact and a new best time.
  std::string& lvlUpd() { return store.games[6]["lvl_upd"]; }
};

TEST_F(RaceResultsTest, AGoldFinishFillsThePanelQueuesTheMapAndReportsTheBest) {
  race("all_stars") = "3";
  race("pk_gr") = "1";
  race("pk_bl") = "1";
  race("gold") = "17";
  load();
  finishAfter(42.2);

  EXPECT_TRUE(pageShown(5));
  EXPECT_FALSE(pageShown(0));
  EXPECT_EQ(engine.time().timeScale(), 0.0);
  EXPECT_EQ(store.commits, 1);
  EXPECT_EQ(store.saves, 1);
  // Pay is count times rate: 3 stars at 2 make 6, two pickups at 10 make 20, and with 300 for gold
  // the total is 326.
  EXPECT_EQ(scores().medal->text, "300");
  EXPECT_EQ(scores().stars->text, "6");
  EXPECT_EQ(scores().speed->text, "20");
  EXPECT_EQ(scores().total_exp->text, "326");
  EXPECT_EQ(scores().total_gold->text, "17");
  EXPECT_TRUE(scores().total_exp_box[2]->gameObject().activeSelf());
  EXPECT_FALSE(scores().total_exp_box[0]->gameObject().activeSelf());
  EXPECT_EQ(scores().medals_image->sprite, "medal_gold");
  // The expected text comes from the stored time, not from 42.2, because the race ends on a frame
  // boundary and its exact time is not a round number.
  EXPECT_EQ(scores().total_time->text, raceTimeText(parseNumber(race("time"))));
  EXPECT_EQ(scores().best_time->text, scores().total_time->text);
  EXPECT_TRUE(scores().new_best_time->gameObject().activeSelf());
  EXPECT_EQ(textIdOf(*scores().but_continue_lang), "Continue");
  EXPECT_TRUE(scores().but_gp.image->gameObject().activeSelf());  // signed in, plain race

  EXPECT_EQ(level("enm"), "1");
  EXPECT_EQ(profile("all_mdl"), "1");
  EXPECT_EQ(settings("gpExp"), "0");
  EXPECT_EQ(lvlUpd(), "0100010");  // level 01, gold, no artifact, no enemy, new time, no mission

  ASSERT_EQ(games.reports.size(), 1u);
  EXPECT_EQ(games.reports[0].board, "rb_lb_time_level01");
  EXPECT_EQ(games.reports[0].score, GameScores::leaderboardScore(level("time")));
  EXPECT_EQ(games.reports[0].score % 10, 0);  // milliseconds of a time stored to the hundredth
  EXPECT_EQ(store.plains[2]["01"], "1");     // reported

  const auto event = lastEvent();
  EXPECT_EQ(event["event"], "LEVEL_COMPLETED: ");
  EXPECT_EQ(event["params"], nlohmann::json({{"level", "level_01"}, {"type", "GENERIC"}, {"result", "GOLD"}}));
}

TEST_F(RaceResultsTest, ARefusedOrUnsignedReportLeavesTheFlagWaiting) {
  struct Case {
    bool signedIn, accept;
    std::size_t reports;
  };
  // At 48 s both cases win silver and set a new best. Refused, the score is sent once; signed out,
  // it is not sent. Either way the flag must end at "0", so the best still counts as unreported.
  for (const Case c : {Case{true, false, 1}, Case{false, true, 0}}) {
    SCOPED_TRACE(c.signedIn ? "refused" : "signed out");
    games.signedIn = c.signedIn;
    games.accept = c.accept;
    games.reports.clear();
    // The store outlives each load. Without this reset the second run would race against the first
    // run's 48 s and might set no new best.
    level("time") = "999";
    lvlUpd() = "no";
    load();
    finishAfter(48);
    EXPECT_EQ(games.reports.size(), c.reports);
    EXPECT_EQ(store.plains[2]["01"], "0");
    EXPECT_EQ(lvlUpd(), "0110010");
    EXPECT_EQ(scores().but_gp.image->gameObject().activeSelf(), c.signedIn);
  }
}

TEST_F(RaceResultsTest, ASecondFinishBeforeTheMapKeepsTheEarlierMarks) {
  level("time") = "42.200";
  level("enm") = "1";
  profile("all_mdl") = "1";
  lvlUpd() = "0100010";  // the earlier gold run, not yet shown on the map
  load();
  finishAfter(47);  // silver, slower than the best
  // Taken alone, this run would bring neither a better medal nor a new time. The waiting marks
  // must survive it, or the map would never show the earlier gold.
  EXPECT_EQ(lvlUpd(), "0100010");
  EXPECT_EQ(scores().medal->text, "200");
  EXPECT_EQ(scores().medals_image->sprite, "medal_silver");
  EXPECT_EQ(profile("all_mdl"), "1");
  EXPECT_EQ(level("time"), "42.200");
  EXPECT_TRUE(games.reports.empty());
  EXPECT_FALSE(scores().new_best_time->gameObject().activeSelf());
  EXPECT_EQ(lastEvent()["params"]["result"], "SILVER");
}

TEST_F(RaceResultsTest, ARepeatedGoldEarnsExperienceButCountsTheLevelOnce) {
  level("time") = "44.000";
  level("enm") = "2";
  profile("all_mdl") = "1";
  load();
  finishAfter(44.5);
  EXPECT_EQ(scores().medal->text, "300");
  EXPECT_EQ(level("enm"), "2");
  EXPECT_EQ(profile("all_mdl"), "1");
  // 44.5 s is still gold, under the 45 s limit, but slower than the stored 44 s, so the medal
  // digit is 3 and the time digit 0. The enemy digit is 2 because the record already holds that
  // win.
  EXPECT_EQ(lvlUpd(), "0130200");  // no better medal or time; the enemy win still waits for the map
}

TEST_F(RaceResultsTest, SlowerThanBronzeGivesNoMedalAndNoResultInTheEvent) {
  load();
  // One second over the bronze limit of 60 s.
  finishAfter(61);
  EXPECT_EQ(scores().medal->text, "0");
  EXPECT_EQ(scores().medals_image->sprite, "medal_none");
  EXPECT_EQ(textIdOf(*scores().but_continue_lang), "res_menu");  // stays as authored
  EXPECT_EQ(lvlUpd(), "0130010");  // a first finish is a new best even without a medal
  const auto event = lastEvent();
  EXPECT_EQ(event["params"]["type"], "GENERIC");
  EXPECT_FALSE(event["params"].contains("result"));
}

TEST_F(RaceResultsTest, AnArtifactFoundInTheRaceIsCountedAndQueued) {
  race("getArt") = "1";
  load();
  // 55 s lies between the silver limit of 50 and the bronze limit of 60, hence the 2 in the medal
  // digit.
  finishAfter(55);
  EXPECT_EQ(level("artfct"), "1");
  EXPECT_EQ(profile("artfct"), "1");
  EXPECT_EQ(lvlUpd(), "0121010");
}

TEST_F(RaceResultsTest, GameOverShowsTheTakingsSoFarAndQueuesNothing) {
  race("all_stars") = "3";
  race("all_trees") = "4";
  profile("mul4") = "2";
  profile("crtv4") = "1";
  load();
  startRace();
  gameSeconds(10);
  MenuInGame::Instance()->setGameOver(true);
  gameSeconds(0.6);
  EXPECT_TRUE(pageShown(5));
  // Everything counts double here: 3 stars at 2 give 6, shown as 12, and 4 trees give 8. The total
  // of 20 has no medal part.
  EXPECT_EQ(scores().stars->text, "12");
  EXPECT_EQ(scores().broken_trees->text, "8");
  EXPECT_EQ(scores().medal->text, "0");
  EXPECT_EQ(scores().total_exp->text, "20");
  EXPECT_TRUE(scores().x2_exp->gameObject().activeSelf());
  EXPECT_FALSE(scores().isFinished);
  EXPECT_EQ(lvlUpd(), "no");
  EXPECT_EQ(level("time"), "999");
  EXPECT_EQ(store.commits, 1);
  EXPECT_TRUE(analyticsLines().empty());
  // The ball crossing the line afterwards changes nothing.
  scores().setFinish();
  // A zero wait runs no frame, so the checks see the state that setFinish() itself leaves.
  gameSeconds(0);
  EXPECT_FALSE(scores().isFinished);
  EXPECT_EQ(store.commits, 1);
}

TEST_F(RaceResultsTest, EnemyRaceResultDependsOnWhoFinishedFirst) {
  struct Case {
    bool enemyFirst;
    const char *medal, *sprite, *enm, *allEns, *result;
  };
  // Both runs take 38 s, a gold time that beats the stored 40 s. Only the order of the finishes
  // differs, and coming second turns the gold into silver.
  for (const Case c : {Case{false, "300", "medal_gold", "2", "1", "GOLD"},
                       Case{true, "200", "medal_silver", "1", "0", "SILVER"}}) {
    SCOPED_TRACE(c.enemyFirst ? "enemy first" : "player first");
    // The records carry over from one case to the next, so each case sets its own starting values
    // before load().
    settings("isEnmOn") = "1";
    level("time") = "40.000";
    level("enm") = "1";
    profile("all_ens") = "0";
    load();
    startRace();
    gameSeconds(38);
    if (c.enemyFirst) scores().setFinishEnemy();
    scores().setFinish();
    if (!c.enemyFirst) scores().setFinishEnemy();  // behind the player: does not count
    gameSeconds(0.8);
    EXPECT_EQ(scores().medal->text, c.medal);
    EXPECT_EQ(scores().medals_image->sprite, c.sprite);
    // An enm of "1" stands for gold already won, and "2" for the enemy beaten as well; all_ens
    // counts the level when that step is made.
    EXPECT_EQ(level("enm"), c.enm);
    EXPECT_EQ(profile("all_ens"), c.allEns);
    EXPECT_TRUE(scores().enm_image->gameObject().activeSelf());
    const auto event = lastEvent();
    EXPECT_EQ(event["params"]["type"], "ENEMY");
    EXPECT_EQ(event["params"]["result"], c.result);
    EXPECT_EQ(lvlUpd().substr(4, 1), c.enm == std::string("2") ? "2" : "0");
    // A leftover update would be merged with the next race's marks, and the enemy digit of the
    // first case would show up in the second.
    lvlUpd() = "no";
  }
}

TEST_F(RaceResultsTest, ACollectMissionIsDoneOnlyAboveItsGoal) {
  struct Case {
    int collected;
    const char *medal, *resultId, *spec, *allSpc, *result, *upd;
  };
  // The goal is 100 and must be exceeded: 100 collected fails, 101 succeeds and pays 300. The map
  // update keeps medal digit 3 and time digit 0 in both cases; only the last digit tells them
  // apart.
  for (const Case c : {Case{100, "0", "Not_done", "0", "0", "FAIL", "0130000"},
                       Case{101, "300", "Done", "1", "1", "DONE", "0130001"}}) {
    SCOPED_TRACE(c.collected);
    withMission = true;
    settings("isSpecOn") = "1";
    level("spec") = "0";
    profile("all_spc") = "0";
    lvlUpd() = "no";
    load();
    // The probe is created by load(), so it can be set only from here on; withMission has to be
    // set before.
    mission->type = RaceMissionInfo::Collect;
    startRace();
    for (int i = 0; i < c.collected; ++i) IngameScores::Instance()->increaseSpec();
    gameSeconds(30);
    scores().setFinish();
    gameSeconds(0.8);
    EXPECT_EQ(race("time"), "0");  // a mission has no race time
    EXPECT_EQ(scores().medal->text, c.medal);
    EXPECT_EQ(textIdOf(*scores().spec_text), c.resultId);
    EXPECT_EQ(level("spec"), c.spec);
    EXPECT_EQ(profile("all_spc"), c.allSpc);
    EXPECT_FALSE(scores().best_time_box->activeSelf());
    EXPECT_FALSE(scores().but_gp.image->gameObject().activeSelf());  // no leaderboard for missions
    EXPECT_EQ(textIdOf(*scores().spec_medal_text), "SpecMis");
    EXPECT_EQ(lastEvent()["params"]["result"], c.result);
    EXPECT_EQ(lvlUpd(), c.upd);
  }
}

TEST_F(RaceResultsTest, AMissionRaceOnACourseWithoutAMissionIsNeverDone) {
  // The mission's objects and its SpecialMission are the course's: without them a mission race
  // still ends, but marks and pays nothing.
  withMission = false;
  settings("isSpecOn") = "1";
  level("spec") = "0";
  profile("all_spc") = "0";
  lvlUpd() = "no";
  load();
  startRace();
  // 150 is well above the probe's goal of 100, so too small a count cannot be the cause of the
  // failure.
  for (int i = 0; i < 150; ++i) IngameScores::Instance()->increaseSpec();
  gameSeconds(30);
  scores().setFinish();
  gameSeconds(0.8);
  EXPECT_EQ(scores().medal->text, "0");
  EXPECT_EQ(textIdOf(*scores().spec_text), "Not_done");
  EXPECT_EQ(level("spec"), "0");
  EXPECT_EQ(profile("all_spc"), "0");
  EXPECT_EQ(lastEvent()["params"]["result"], "FAIL");
  EXPECT_EQ(lvlUpd(), "0130000");
  // The medal, the texts and the event look the same as for a missed goal; this flag tells the two
  // apart.
  EXPECT_TRUE(scores().outcome().courseWithoutMission);
}

TEST_F(RaceResultsTest, RestartAfterTheReleaseShowsTheResultsThenReloads) {
  load();
  startRace();
  gameSeconds(5);
  MenuInGame::Instance()->setMenu();
  MenuInGame::Instance()->setRestart();
  MenuInGame::Instance()->yesRestart();
  // No frame runs after yesRestart(), so the results page must already be up when that call
  // returns.
  EXPECT_TRUE(pageShown(5));
  EXPECT_FALSE(scores().but_again.image->gameObject().activeSelf());  // no buttons while leaving
  EXPECT_EQ(scores().medal->text, "0");
  EXPECT_EQ(store.commits, 1);
  EXPECT_EQ(lvlUpd(), "no");
}

// Both 0 and 999 mean no time and show dashes. Hundredths are cut, not rounded: 59.999 gives
// 00:59.99. Minutes do not roll over into hours: 3725.5 is 62 minutes and 5.5 seconds. Values such
// as 42.37 have no exact binary form and must still keep their last hundredth.
TEST(RaceResultsRules, RaceTimeText) {
  const std::pair<double, const char*> cases[] = {{0, "--:--.--"},      {999, "--:--.--"},   {75.4, "01:15.40"},
                                                  {59.999, "00:59.99"}, {3725.5, "62:05.50"}, {9.05, "00:09.05"},
                                                  {600, "10:00.00"},    {42.37, "00:42.37"}};
  for (const auto& [time, text] : cases) EXPECT_EQ(GameScores::getStringTime(time), text) << time;
}

TEST(RaceResultsRules, ScoresAndTotals) {
  // The stored text is in seconds and the score in milliseconds.
  EXPECT_EQ(GameScores::leaderboardScore("75.460"), 75460);
  EXPECT_EQ(GameScores::leaderboardScore("102.000"), 102000);
  // The box index is the number of digits less one, tested on both sides of most steps: 9 gives 0
  // and 10 gives 1. It stays at 4 for larger totals, as 250000 shows.
  const std::pair<int, int> boxes[] = {{0, 0}, {9, 0}, {10, 1}, {99, 1}, {100, 2}, {9999, 3}, {10000, 4}, {250000, 4}};
  for (const auto& [total, box] : boxes) EXPECT_EQ(GameScores::totalExpBox(total), box) << total;
}

}  // namespace
}  // namespace rb::test
