// The in-race menu: level names, booster cards, pause, restart and return with their real-time
// waits, game over.
#include <gtest/gtest.h>

#include "RaceFlowFixture.h"
#include "platform/ui/UiImage.h"
#include "race/flow/MenuInGame.h"
#include "race/flow/ReadyManager.h"
#include "race/flow/start_place.h"

namespace rb::test {
namespace {

// Gold picked up in the race in progress; the race-end commit adds it to the profile.
constexpr int kRaceGold = 7;
// Race gold lies in game record 0 and the profile's in record 1. A single commit raises the
// profile by exactly 7, a double one by 14, so the tests below can tell them apart.
void pickUpGold(RaceFlowFixture& f) { f.setGame(0, "gold", std::to_string(kRaceGold)); }

// The profile gold as stored on disk: a fresh scene start reads the stored state again.
int storedProfileGold(RaceFlowFixture& f) {
  // This leaves the race scene, so call it only after the last check on that scene.
  f.engine.loadScene("hub");
  return std::stoi(f.game(1, "gold"));
}

// Goes through the ready panel and the countdown of about three seconds until the ball is
// released. A failed ASSERT here ends only this helper, not the test that called it.
void startRace(RaceFlowFixture& f) {
  f.load("level_01");
  f.seconds(0.3);
  ASSERT_TRUE(f.tap("RaceCanvas/Ready/Start"));
  f.seconds(3.05);
  ASSERT_TRUE(start_place::Instance()->released());
}

TEST(MenuInGame, LevelIndexOnlyForExactLevelNames) {
  // Only "level_" with two digits from 00 to 19 gives an index. Everything else gives 0, the same
  // as level_00, so the result alone cannot tell a wrong name from the first level.
  const std::pair<const char*, int> cases[] = {{"level_00", 0}, {"level_01", 1}, {"level_19", 19}, {"level_20", 0},
                                               {"level_1", 0},  {"level_010", 0}, {"start_game", 0}, {"Level_05", 0}};
  for (const auto& [name, index] : cases) EXPECT_EQ(MenuInGame::levelIndexOf(name), index) << name;
  EXPECT_EQ(MenuInGame::getDoubleInt(7), "07");
  EXPECT_EQ(MenuInGame::getDoubleInt(12), "12");
}

TEST(MenuInGame, CardsAreUsedOncePerRaceWithOneOrTwoDigitCounts) {
  struct Case {
    const char* held;
    bool mission;
    const char* card1Left;
    const char* card2Left;
    bool twoDigits;
  };
  // 10 held leaves 9, one digit, and 11 leaves 10, two digits. In the mission row card 1 is still
  // used but card 2 keeps its 10.
  const Case cases[] = {{"10", false, "9", "9", false}, {"11", false, "10", "10", true}, {"10", true, "9", "10", false}};
  for (const Case& c : cases) {
    RaceFlowFixture f;
    f.setGame(1, "crtv1", c.held);
    f.setGame(1, "crtv2", c.held);
    f.setGame(1, "crtv3", "0");
    f.setGame(1, "crtv4", "1");
    f.setGame(1, "crtv5", "0");
    f.setGame(1, "mul4", "7");
    f.setGame(1, "mul3", "5");
    if (c.mission) f.setPlain(0, "isSpecOn", "1");
    f.load("level_01");
    f.seconds(0.3);
    EXPECT_EQ(f.game(1, "mul1"), "1.2");
    // The old "5" has to go: with no card held, the multiplier falls back to 1 when the race
    // loads.
    EXPECT_EQ(f.game(1, "mul3"), "1");  // no card 3
    EXPECT_EQ(f.game(1, "mul4"), "7");  // card 4 takes effect at the start, not before
    EXPECT_EQ(f.object("RaceCanvas/Pause/Cards/NotAvailable").activeSelf(), c.mission);
    // Cards are spent here and not at loading, so the counts are compared after this call.
    ReadyManager::Instance()->setReady();
    f.frames(1);
    EXPECT_EQ(f.game(1, "crtv1"), c.card1Left) << c.held;
    EXPECT_EQ(f.game(1, "crtv2"), c.card2Left) << c.held;
    EXPECT_EQ(f.game(1, "mul4"), "2");
    EXPECT_FALSE(f.object("RaceCanvas/Hud/Cards/Card5").activeSelf());
    EXPECT_TRUE(f.object("RaceCanvas/Hud/Cards/Card1").activeSelf());
    EXPECT_TRUE(f.object("RaceCanvas/Hud/Cards/Card4").activeSelf());
    EXPECT_FALSE(f.object("RaceCanvas/Hud/Cards/Card3").activeSelf());
    // Count0 is the single-digit picture; Count1 and Count2 are the tens and units of a two-digit
    // count, so 10 shows num_1 and num_0.
    EXPECT_EQ(f.object("RaceCanvas/Hud/Cards/Card1/Count0").activeSelf(), !c.twoDigits);
    EXPECT_EQ(f.object("RaceCanvas/Hud/Cards/Card1/Count1").activeSelf(), c.twoDigits);
    if (c.twoDigits) {
      EXPECT_EQ(f.object("RaceCanvas/Hud/Cards/Card1/Count1").getComponent<UiImage>()->sprite, "num_1");
      EXPECT_EQ(f.object("RaceCanvas/Hud/Cards/Card1/Count2").getComponent<UiImage>()->sprite, "num_0");
    } else {
      EXPECT_EQ(f.object("RaceCanvas/Hud/Cards/Card1/Count0").getComponent<UiImage>()->sprite, "num_9");
    }
  }
}

TEST(MenuInGame, NoCardsShowsTheEmptyNoteAndResetsEveryMultiplier) {
  RaceFlowFixture f;
  // Values left from an earlier race must not carry over into one without cards.
  for (const char* key : {"mul1", "mul2", "mul3", "mul4"}) f.setGame(1, key, "3");
  for (const char* key : {"crtv1", "crtv2", "crtv3", "crtv4", "crtv5"}) f.setGame(1, key, "0");
  f.load("level_01");
  f.seconds(0.3);
  EXPECT_TRUE(f.object("RaceCanvas/Pause/Cards/Empty").activeSelf());
  for (const char* key : {"mul1", "mul2", "mul3", "mul4"}) EXPECT_EQ(f.game(1, key), "1") << key;
}

TEST(MenuInGame, PauseFreezesAndResumeRestoresTheTimeScale) {
  RaceFlowFixture f;
  startRace(f);
  // A scale other than 1 proves that resuming brings back the value from before the pause and does
  // not simply set 1.
  f.engine.time().setTimeScale(0.5);
  MenuInGame::Instance()->setMenu();
  EXPECT_EQ(f.engine.time().timeScale(), 0.0);
  EXPECT_TRUE(f.input.enabled);
  // The wait still ends at time scale 0, and the pause page must come up while the game stands
  // still.
  f.seconds(0.5);
  EXPECT_TRUE(f.shown(1));
  ASSERT_TRUE(f.tap("RaceCanvas/Pause/Resume"));
  EXPECT_EQ(f.engine.time().timeScale(), 0.5);
  EXPECT_FALSE(f.input.enabled);
  f.frames(1);
  EXPECT_TRUE(f.shown(0));
  EXPECT_FALSE(f.shown(1));
}

TEST(MenuInGame, PauseOverTheReadyPanelReturnsToItWithoutTouchingTime) {
  RaceFlowFixture f;
  f.load("level_01");
  f.seconds(0.3);
  // Unlike setMenu(), this leaves the time scale alone, and the pause remembers to go back to page
  // 7, the ready panel, instead of the race.
  MenuInGame::Instance()->setMenuReady();
  EXPECT_EQ(f.engine.time().timeScale(), 1.0);
  f.frames(1);
  EXPECT_TRUE(f.shown(1));
  EXPECT_FALSE(f.shown(7));
  ASSERT_TRUE(f.tap("RaceCanvas/Pause/Resume"));
  f.frames(1);
  EXPECT_TRUE(f.shown(7));
  EXPECT_FALSE(f.shown(1));
  EXPECT_TRUE(f.input.enabled);  // the ready panel's start button takes touches again
  EXPECT_EQ(f.engine.time().timeScale(), 1.0);
}

TEST(MenuInGame, RestartBeforeTheStartReloadsAtOnce) {
  RaceFlowFixture f;
  f.load("level_01");
  f.seconds(0.3);
  const int gold = std::stoi(f.game(1, "gold"));
  pickUpGold(f);
  Scene* before = &f.scene();
  MenuInGame::Instance()->setMenuReady();
  ASSERT_TRUE(f.tap("RaceCanvas/Pause/Restart"));
  ASSERT_TRUE(f.tap("RaceCanvas/Restart/Yes"));
  // No results are shown before the start, so the fade is the only wait, unlike the three seconds
  // in the next tests.
  f.seconds(0.62);  // the loader's fade
  EXPECT_NE(&f.scene(), before);
  EXPECT_EQ(f.scene().name(), "level_01");
  EXPECT_FALSE(ReadyManager::Instance()->getIsReady());
  EXPECT_EQ(storedProfileGold(f), gold + kRaceGold);
}

TEST(MenuInGame, RestartDuringTheCountdownCancelsItAndShowsResultsFirst) {
  RaceFlowFixture f;
  f.load("level_01");
  f.seconds(0.3);
  ReadyManager::Instance()->setReady();
  // Half of the countdown has passed, so the ball is not yet released when the menu opens.
  f.seconds(1.5);
  const int gold = std::stoi(f.game(1, "gold"));
  pickUpGold(f);
  Scene* before = &f.scene();
  MenuInGame::Instance()->setMenu();
  MenuInGame::Instance()->setRestart();
  MenuInGame::Instance()->yesRestart();
  MenuInGame::Instance()->yesRestart();  // a second tap leaves once: one commit
  // The results stay for three real seconds and the fade follows. At 2.9 s the old scene must
  // still be there; 0.8 s later, at 3.7 s, both waits are over.
  f.seconds(2.9);
  EXPECT_EQ(&f.scene(), before);
  EXPECT_TRUE(f.shown(5));
  // By now 1.5 + 2.9 = 4.4 s have passed since setReady(), more than the countdown needs, so a
  // ball still held means that the countdown was cancelled.
  EXPECT_FALSE(start_place::Instance()->released());
  f.seconds(0.8);
  EXPECT_NE(&f.scene(), before);
  // The menu had frozen time, and the new race must not start with a scale of 0.
  EXPECT_EQ(f.engine.time().timeScale(), 1.0);
  EXPECT_EQ(storedProfileGold(f), gold + kRaceGold);
}

TEST(MenuInGame, ReturnAfterTheReleaseWaitsThreeRealSecondsThenLoadsTheMenu) {
  RaceFlowFixture f;
  startRace(f);
  const int gold = std::stoi(f.game(1, "gold"));
  pickUpGold(f);
  MenuInGame::Instance()->setMenu();
  ASSERT_TRUE(f.tap("RaceCanvas/Pause/ToMenu"));
  ASSERT_TRUE(f.tap("RaceCanvas/ToMenu/Yes"));
  EXPECT_EQ(f.engine.time().timeScale(), 0.0);  // time stays frozen while the results show
  f.seconds(1.0);
  EXPECT_TRUE(f.shown(5));
  // While the results are up, the page of the return question, the race page and the other race
  // pages checked here must be gone.
  EXPECT_FALSE(f.shown(3));
  EXPECT_FALSE(f.shown(0));
  EXPECT_FALSE(f.shown(4));
  // Together with the second above this makes 2.9 s, just short of the three-second wait. The next
  // 0.8 s cover its end and the fade.
  f.seconds(1.9);
  EXPECT_EQ(f.scene().name(), "level_01");
  f.seconds(0.8);
  EXPECT_EQ(f.scene().name(), "start_game");
  EXPECT_EQ(storedProfileGold(f), gold + kRaceGold);
}

TEST(MenuInGame, GameOverRunsOnceAndShowsResults) {
  for (bool broken : {false, true}) {
    RaceFlowFixture f;
    startRace(f);
    const int gold = std::stoi(f.game(1, "gold"));
    pickUpGold(f);
    auto* menu = MenuInGame::Instance();
    menu->setGameOver(broken);
    // The second call passes the opposite flag, so if it were obeyed, page 6 would be wrong below.
    // Page 6 comes first only when broken is false; the results on page 5 follow in both cases.
    menu->setGameOver(!broken);
    f.seconds(0.1);
    EXPECT_TRUE(menu->isOver());
    EXPECT_FALSE(f.shown(4));
    EXPECT_FALSE(f.shown(0));
    EXPECT_EQ(f.shown(6), !broken);
    f.seconds(0.5);
    EXPECT_TRUE(f.shown(5));
    EXPECT_FALSE(f.shown(6));
    // Two calls to setGameOver() must still add the race gold once.
    EXPECT_EQ(storedProfileGold(f), gold + kRaceGold);
  }
}

TEST(MenuInGame, ControlSchemesAreStored) {
  RaceFlowFixture f;
  startRace(f);
  // The flag has to start out false, or the check after setControl1() would prove nothing.
  ASSERT_FALSE(start_place::Instance()->getControl1());
  MenuInGame::Instance()->setControl1();
  EXPECT_EQ(f.plain(0, "control"), "1");
  EXPECT_TRUE(start_place::Instance()->getControl1());
  EXPECT_TRUE(MenuInGame::Instance()->isControlRot());
  MenuInGame::Instance()->setControl2();
  EXPECT_EQ(f.plain(0, "control"), "2");
  EXPECT_FALSE(MenuInGame::Instance()->isControlRot());
  EXPECT_TRUE(start_place::Instance()->getControl1());  // never cleared within the scene
}

}  // namespace
}  // namespace rb::test
