// The autopilot drives the ball down the first course to the finish line, the same way on
// every run.
#include <gtest/gtest.h>

#include "race/ball/AutoplayRace.h"
#include "race/ball/Autopilot.h"
#include "race/ball/player_control.h"
#include "tests/ball/BallLab.h"

namespace rb {
namespace {

AutoplayResult playLevel01(float skill, int* presses = nullptr) {
  LabSetup setup;
  setup.sceneName = "level_01";
  setup.gameCourse = true;
  BallLab lab(setup);
  AutoplayResult result = autoplayRace(lab.engine(), [&lab] { lab.frames(1); }, skill, 300.0);
  if (presses != nullptr) *presses = lab.ball().gameObject().getComponent<Autopilot>()->presses();
  EXPECT_EQ(lab.engine().componentErrors(), 0);
  return result;
}

TEST(Autopilot, FinishesTheFirstCourseTheSameWayTwice) {
  int presses = 0;
  const AutoplayResult first = playLevel01(1.0f, &presses);
  ASSERT_TRUE(first.finished) << first.outcome << " after " << first.seconds << " s";
  EXPECT_GT(first.seconds, 10.0);
  EXPECT_GT(presses, 0) << "the course needs steering";
  const AutoplayResult second = playLevel01(1.0f);
  EXPECT_EQ(second.seconds, first.seconds);
  EXPECT_EQ(second.steps, first.steps);
}

TEST(Autopilot, ALowerSkillStillFinishesButTakesLonger) {
  const AutoplayResult best = playLevel01(1.0f);
  const AutoplayResult clumsy = playLevel01(0.5f);
  ASSERT_TRUE(clumsy.finished) << clumsy.outcome << " after " << clumsy.seconds << " s";
  EXPECT_GE(clumsy.seconds, best.seconds);
}

}  // namespace
}  // namespace rb
