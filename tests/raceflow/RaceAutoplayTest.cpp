// The race autoplay: it plays the start as a player (visible panels, real taps), hands the
// steering to the autopilot at the release and reports the results panel's race time.
#include <gtest/gtest.h>

#include <sstream>

#include "RaceFlowFixture.h"
#include "platform/console/Console.h"
#include "platform/ui/UiText.h"
#include "race/flow/GameScores.h"
#include "race/flow/RaceAutoStart.h"
#include "race/flow/RaceAutoplay.h"
#include "platform/window/GamePlatform.h"
#include "race/flow/ReadyManager.h"
#include "race/flow/start_place.h"

namespace rb::test {
namespace {

// Stands in for the ball's steering bot: switched on by the autoplay at the release, it
// "crosses the finish line" after a fixed run.
class Autopilot : public Component {
  RB_COMPONENT(Autopilot)
 public:
  double runSeconds = 30.0;
  double enabledAt = -1.0;
  Autopilot() { setEnabled(false); }  // off until the race autoplay switches it on
  void onEnable() override { enabledAt = time().timeSinceLevelLoad(); }
  void update() override {
    if (enabledAt >= 0 && time().timeSinceLevelLoad() - enabledAt >= runSeconds && !crossed_) {
      crossed_ = true;
      GameScores::Instance()->setFinish();
    }
  }

 private:
  bool crossed_ = false;
};

TEST(RaceAutoplay, PlaysFromTheReadyPanelToTheResults) {
  RaceFlowFixture f;
  RaceAutoplaySwitch autoplay;
  f.engine.services().provide(autoplay);
  Autopilot* pilot = nullptr;
  f.extra = [&pilot](Scene& scene) { pilot = &scene.createObject("Ball").addComponent<Autopilot>(); };
  f.load("level_01");
  const RaceAutoplayRun run = autoplayWholeRace(f.engine, [&f] { f.frames(1); }, 120.0);
  ASSERT_TRUE(run.finished) << run.outcome;
  EXPECT_TRUE(autoplay.on);
  EXPECT_TRUE(ReadyManager::Instance()->getIsReady());
  EXPECT_TRUE(start_place::Instance()->released());
  EXPECT_EQ(f.scene().findComponent<RaceAutoStart>()->taps(), 1);  // the start button, once
  EXPECT_GT(pilot->enabledAt, 3.0);  // steering begins at the release, not before
  EXPECT_EQ(run.raceTime, GameScores::Instance()->total_time->text);
  EXPECT_EQ(run.raceTime.substr(0, 4), "00:3");
}

TEST(RaceAutoplay, SaysSoWhenNothingCanSteer) {
  RaceFlowFixture f;
  RaceAutoplaySwitch autoplay;
  f.engine.services().provide(autoplay);
  f.load("level_01");
  const RaceAutoplayRun run = autoplayWholeRace(f.engine, [&f] { f.frames(1); }, 60.0);
  EXPECT_FALSE(run.finished);
  EXPECT_EQ(run.outcome, "released, but no autopilot in this scene to steer");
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
