// The race start: the ready panel's layouts, the countdown and release, the training tutorial.
#include <gtest/gtest.h>

#include "RaceFlowFixture.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "race/flow/GameTimer.h"
#include "race/shared/RaceQueries.h"
#include "race/flow/RaceText.h"
#include "race/flow/ReadyManager.h"
#include "race/flow/start_place.h"

namespace rb::test {
namespace {

// A mission with a fixed kind and goal, so the ready panel's mission layouts can be checked
// without a playable mission in the scene.
class FakeMission : public Component, public RaceMissionInfo {
  RB_COMPONENT(FakeMission)
 public:
  FakeMission(int kind, int goal) : kind_(kind), goal_(goal) {}
  int getMissionType() const override { return kind_; }
  int getSpecGoal() const override { return goal_; }

 private:
  int kind_, goal_;
};

// text() gives the words on screen and textId() the localization key behind them. Both need a
// UiText at the path, since the component is not checked for null.
std::string text(RaceFlowFixture& f, const char* path) { return f.object(path).getComponent<UiText>()->text; }
std::string textId(RaceFlowFixture& f, const char* path) { return f.object(path).getComponent<UiText>()->textId; }

TEST(RaceTimeText, FormatsMinutesSecondsAndCutHundredths) {
  const std::pair<double, const char*> cases[] = {
      {0, "--:--.--"}, {999, "--:--.--"}, {9.05, "00:09.05"}, {75.4, "01:15.40"},
      {59.999, "00:59.99"}, {3725.5, "62:05.50"}, {600, "10:00.00"}, {85.24, "01:25.24"}};
  for (const auto& [seconds, expected] : cases) EXPECT_EQ(raceTimeText(seconds), expected) << seconds;
}

TEST(ReadyPanel, PlainRaceShowsGoalsAndBestTimeOrDashes) {
  for (const auto& [stored, best] : {std::pair{"999", "Best time --:--.--"}, std::pair{"85.240", "Best time 01:25.24"}}) {
    RaceFlowFixture f;
    f.setGame(8, "time", stored);
    f.load("level_01");
    EXPECT_FALSE(f.shown(7));
    // load() has already run one frame of 10'000 ticks, so this single long frame of 140'000
    // brings the total to 150'000. The panel is still hidden before it and must be up two frames
    // later.
    f.engine.frame(140'000);  // 0.15 s after the start
    f.frames(2);
    EXPECT_TRUE(f.shown(7));
    EXPECT_EQ(text(f, "RaceCanvas/Ready/BestTime"), best);
    EXPECT_EQ(text(f, "RaceCanvas/Ready/GoldTime"), "00:40.50");
    EXPECT_EQ(text(f, "RaceCanvas/Ready/SilverTime"), "00:45.00");
    EXPECT_EQ(text(f, "RaceCanvas/Ready/BronzeTime"), "00:52.25");
    EXPECT_EQ(text(f, "RaceCanvas/Ready/GoalLabels/Gold"), "Gold");  // localized at the scene start
  }
}

// The enemy layout reuses the silver slot for the enemy picture and hides the gold and bronze
// images and the goal labels. The best time stays, with 61.5 s shown as 01:01.50.
TEST(ReadyPanel, EnemyRaceShowsOnlyBestTimeAndEnemyTexts) {
  RaceFlowFixture f;
  f.setPlain(0, "isEnmOn", "1");
  f.setGame(8, "time", "61.5");
  f.load("level_01");
  f.seconds(0.3);
  EXPECT_TRUE(ReadyManager::Instance()->getEnmOn());
  EXPECT_EQ(text(f, "RaceCanvas/Ready/BestTime"), "Best time 01:01.50");
  EXPECT_EQ(text(f, "RaceCanvas/Ready/GoldTime"), "");
  EXPECT_FALSE(f.object("RaceCanvas/Ready/GoldImage").activeSelf());
  EXPECT_FALSE(f.object("RaceCanvas/Ready/BronzeImage").activeSelf());
  EXPECT_FALSE(f.object("RaceCanvas/Ready/GoalLabels").activeSelf());
  EXPECT_EQ(f.object("RaceCanvas/Ready/SilverImage").getComponent<UiImage>()->sprite, ReadyManager::Instance()->enemySpr);
  EXPECT_EQ(textId(f, "RaceCanvas/Ready/Header"), "enemy");
  EXPECT_EQ(textId(f, "RaceCanvas/Ready/Text"), "def_enemy_text");
  EXPECT_EQ(f.object("RaceCanvas/Ready/Header").getComponent<UiText>()->color, ReadyManager::Instance()->color_notdone);
}

// Each row gives a mission kind and the text ids and best line it must produce. A null best means
// the line is worked out from the timer's bronze time. Kind 2 shows the goal of 12 given to
// FakeMission instead of a time, and kind 9 checks that an unknown kind falls back to "empty"
// texts.
TEST(ReadyPanel, MissionLayoutsByKind) {
  struct Case {
    int kind;
    const char* text;
    const char* line;
    const char* best;
  };
  const Case cases[] = {{0, "spec_bomb", "empty", "Best time"},
                        {1, "spec_teleport", "spec_teleport_time", nullptr},  // the clock's bronze time
                        {2, "spec_collect", "spec_collect_goal", "Best time 12"},
                        {3, "spec_reactive", "empty", "Best time"},
                        {4, "spec_laserBoom", "empty", "Best time"},
                        {9, "empty", "empty", "Best time"}};
  for (const Case& c : cases) {
    RaceFlowFixture f;
    f.setPlain(0, "isSpecOn", "1");
    // Runs inside load(), after the race screen is built, so the mission is there when the scene
    // starts. Holding c by reference is fine because the fixture ends within the same loop pass.
    f.extra = [&c](Scene& scene) { scene.createObject("Mission").addComponent<FakeMission>(c.kind, 12); };
    f.load("level_01");
    f.seconds(0.3);
    EXPECT_TRUE(f.shown(7)) << c.kind;
    EXPECT_EQ(textId(f, "RaceCanvas/Ready/Header"), "spec_mis") << c.kind;
    EXPECT_EQ(textId(f, "RaceCanvas/Ready/Text"), c.text) << c.kind;
    EXPECT_FALSE(text(f, "RaceCanvas/Ready/Header").empty()) << "the mission header is localized";
    EXPECT_EQ(textId(f, "RaceCanvas/Ready/MissionLine"), c.line) << c.kind;
    const std::string best =
        c.best != nullptr ? c.best : "Best time " + raceTimeText(GameTimer::Instance()->getWinTime(2));
    EXPECT_EQ(text(f, "RaceCanvas/Ready/BestTime"), best) << c.kind;
    // Without this, a timer that had no bronze time would put dashes on both sides and the
    // comparison above would still pass.
    if (c.best == nullptr) {
      EXPECT_NE(best, "Best time --:--.--");
    }
    EXPECT_EQ(f.object("RaceCanvas/Ready/SilverImage").getComponent<UiImage>()->sprite, ReadyManager::Instance()->specSpr);
    EXPECT_FALSE(f.object("RaceCanvas/Ready/GoldImage").activeSelf());
  }
}

// Each light is checked one frame before it is due or right on its frame. At 0.01 s a frame, the
// steps 99 + 1 + 100 + 99 + 1 add up to 300 frames, the full 3 s.
TEST(Countdown, ReleasesThreeSecondsAfterStartLightByLight) {
  RaceFlowFixture f;
  f.load("level_01");
  f.seconds(0.3);
  ASSERT_TRUE(f.tap("RaceCanvas/Ready/Start"));
  // Taken before another frame runs, so the 3 s are counted from the tap itself.
  const double confirmed = f.engine.time().time();
  EXPECT_TRUE(ReadyManager::Instance()->getIsReady());
  EXPECT_FALSE(f.input.enabled);  // UI input is off for the race
  auto* gate = start_place::Instance();
  const auto lit = [&] {
    return int(gate->ready1on->activeSelf()) + int(gate->ready2on->activeSelf()) + int(gate->ready3on->activeSelf());
  };
  f.frames(99);  // 0.99 s
  EXPECT_EQ(lit(), 0);
  f.frames(1);
  EXPECT_EQ(lit(), 1);
  // A lit lamp replaces its unlit one, so the two objects are never meant to show together.
  EXPECT_FALSE(gate->ready1->activeSelf());
  f.frames(100);
  EXPECT_EQ(lit(), 2);
  f.frames(99);
  EXPECT_FALSE(gate->released());
  f.frames(1);
  EXPECT_EQ(lit(), 3);
  EXPECT_TRUE(gate->released());
  EXPECT_NEAR(f.engine.time().time() - confirmed, 3.0, 1e-9);
  EXPECT_TRUE(f.shown(0));
  EXPECT_FALSE(f.shown(7));
}

TEST(Countdown, StopCountCancelsEveryPendingStep) {
  RaceFlowFixture f;
  f.load("level_01");
  f.seconds(0.3);
  ReadyManager::Instance()->setReady();
  // Stops between the first light at 1 s and the second at 2 s. The 5 s that follow would cover
  // both remaining steps if either were still pending.
  f.seconds(1.5);
  start_place::Instance()->stopCount();
  f.seconds(5);
  EXPECT_FALSE(start_place::Instance()->released());
  EXPECT_FALSE(start_place::Instance()->ready2on->activeSelf());
}

// With "first" at "2", level_00 skips the tutorial and confirms the start without a tap; the usual
// 3 s countdown still has to pass before the release.
TEST(Training, ReturningPlayerStartsTheCountdownAtOnce) {
  RaceFlowFixture f;
  f.setPlain(0, "first", "2");
  f.load("level_00");
  f.frames(2);
  EXPECT_TRUE(ReadyManager::Instance()->getIsReady());
  EXPECT_TRUE(f.shown(0));
  f.seconds(3.1);
  EXPECT_TRUE(start_place::Instance()->released());
  EXPECT_FALSE(f.shown(7));
}

// Plays the tutorial by closing each description panel as it comes up, and records the order of
// captions and panels on the way to the release.
TEST(Training, NewPlayerPlaysTheWholeTutorialToTheCountdown) {
  RaceFlowFixture f;
  f.setPlain(0, "first", "1");
  f.load("level_00");
  std::vector<std::string> captions, panels;
  auto* caption = f.scene().find("RaceCanvas/Caption/Text")->getComponent<UiText>();
  std::string lastCaption = caption->textId;
  auto* ready = ReadyManager::Instance();
  // The limit of 20'000 frames, 200 s at 0.01 s each, makes a stuck tutorial fail the checks below
  // instead of hanging the run.
  for (int frame = 0; frame < 20'000 && !start_place::Instance()->released(); ++frame) {
    // Only changes are recorded, so the caption present at the start is left out and the list
    // begins with "train02".
    if (caption->textId != lastCaption) captions.push_back(lastCaption = caption->textId);
    // stopDescription() leaves the clock at 0.5, and page 8 may still be up then. Skipping those
    // frames keeps one panel from being recorded and closed twice.
    if (f.shown(8) && f.engine.time().timeScale() != 0.5) {
      panels.push_back(textId(f, "RaceCanvas/Desc/Header"));
      if (panels.back() == "train8_h") {
        EXPECT_EQ(textId(f, "RaceCanvas/Desc/Button/Label"), "Ready");
      }
      ready->stopDescription();
    }
    f.frames(1);
  }
  EXPECT_TRUE(start_place::Instance()->released());
  EXPECT_EQ(captions, (std::vector<std::string>{"train02", "train03", "train04", "train05"}));
  EXPECT_EQ(panels, (std::vector<std::string>{"train2_h", "train4_h", "train5_h", "train6_h", "train8_h"}));
  // Finishing the tutorial stores "2", the value that makes the next visit start the countdown at
  // once.
  EXPECT_EQ(f.plain(0, "first"), "2");
  EXPECT_EQ(ready->stopCount(), 10);
  EXPECT_TRUE(ready->getIsReady());
  EXPECT_EQ(f.engine.time().timeScale(), 1.0);
  // The last panel changed the button's label to "Ready". It must be back to "Okay" for later
  // descriptions, a little over a second after the release.
  f.seconds(1.1);
  EXPECT_EQ(textId(f, "RaceCanvas/Desc/Button/Label"), "Okay");
}

// Sets up by hand what a stop zone leaves behind: step 10, a description on screen and a stopped
// clock. Closing it must take the clock from 0 to 0.5, hide page 8 and keep the step at 10.
TEST(Training, DescriptionAfterAStopZoneContinuesWithStepTen) {
  RaceFlowFixture f;
  f.setPlain(0, "first", "2");
  f.load("level_00");
  // Longer than the 3 s countdown, so the race is already under way when the description opens.
  f.seconds(3.5);
  auto* ready = ReadyManager::Instance();
  ready->setStopCount(10);
  ready->updateText("grass_h", "grass_b");
  ready->showDesc();
  f.engine.time().setTimeScale(0);
  // Frames still run while the time scale is 0; only the scaled game time stands still.
  f.frames(2);
  ready->stopDescription();
  f.frames(2);
  EXPECT_EQ(f.engine.time().timeScale(), 0.5);
  EXPECT_EQ(ready->stopCount(), 10);
  EXPECT_FALSE(f.shown(8));
}

}  // namespace
}  // namespace rb::test
