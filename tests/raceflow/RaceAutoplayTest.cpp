// The race autoplay: it plays the start as a player (visible panels, real taps), hands the
// steering to the autopilot at the release and reports the results panel's race time.
#include <gtest/gtest.h>

#include <sstream>

#include "RaceFlowFixture.h"
#include "platform/console/Console.h"
#include "platform/ui/UiText.h"
#include "race/ball/Autopilot.h"
#include "race/ball/player_control.h"
#include "race/flow/GameScores.h"
#include "race/flow/RaceText.h"
#include "race/flow/RaceAutoStart.h"
#include "race/flow/RaceAutoplay.h"
#include "platform/window/GamePlatform.h"
#include "race/flow/ReadyManager.h"
#include "race/flow/start_place.h"

namespace rb::test {
namespace {

// The game's level_01 with its course, ball and autopilot, played by the race autoplay.
TEST(RaceAutoplay, PlaysLevel01FromTheReadyPanelToTheResults) {
  RaceFlowFixture f(RaceFlowFixture::Scenes::Game);
  RaceAutoplaySwitch autoplay;
  f.engine.services().provide(autoplay);
  f.load("level_01");
  double steeringFrom = -1.0;
  const RaceAutoplayRun run = autoplayWholeRace(
      f.engine,
      [&] {
        f.frames(1);
        auto* pilot = player_control::Instance()->gameObject().getComponent<Autopilot>();
        if (steeringFrom < 0 && pilot != nullptr && pilot->enabled()) steeringFrom = f.engine.time().timeSinceLevelLoad();
      },
      1.0f, 300.0);
  ASSERT_TRUE(run.finished) << run.outcome;
  EXPECT_EQ(f.scene().findComponent<RaceAutoStart>()->taps(), 1);  // the start button, once
  // Steering begins at the release, 3 s after the start was confirmed, not before.
  EXPECT_GT(steeringFrom, 3.0);
  EXPECT_EQ(run.raceTime, GameScores::Instance()->total_time->text);
  EXPECT_EQ(run.raceTime, raceTimeText(std::stod(f.game(8, "time"))));
  EXPECT_EQ(f.engine.componentErrors(), 0);
}

TEST(RaceAutoplay, SaysSoWhenNothingCanSteer) {
  RaceFlowFixture f;
  RaceAutoplaySwitch autoplay;
  f.engine.services().provide(autoplay);
  f.load("level_01");
  const RaceAutoplayRun run = autoplayWholeRace(f.engine, [&f] { f.frames(1); }, 1.0f, 60.0);
  EXPECT_FALSE(run.finished);
  EXPECT_EQ(run.outcome, "released, but no ball in this scene to steer");
}

TEST(RaceConsoleTap, RefusesButtonsAPlayerCannotSeeOrUse) {
  RaceFlowFixture f;
  std::ostringstream out;
  Console console(f.engine, out);
  GamePlatform platform(f.engine, f.dataDir / "screenshots");
  registerPlatformVerbs(console, platform);
  console.setFrameRunner([&f](Ticks) { f.frames(1); });
  f.load("level_01");
  f.seconds(0.5);
  console.execute("tap RaceCanvas/Pause/Resume");  // the pause menu is not up
  EXPECT_EQ(console.failed(), 1);
  EXPECT_FALSE(ReadyManager::Instance()->getIsReady());
  console.execute("tap RaceCanvas/Ready/Start");
  EXPECT_EQ(console.passed(), 1);
  EXPECT_TRUE(ReadyManager::Instance()->getIsReady());
  console.execute("tap RaceCanvas/Ready/Start");  // UI input is off once the start is confirmed
  EXPECT_EQ(console.failed(), 2);
  EXPECT_THROW(console.execute("tap RaceCanvas/Ready"), ConsoleError);  // not a button
}

}  // namespace
}  // namespace rb::test
