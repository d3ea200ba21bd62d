// The autopilot drives the ball down the first course to the finish line, the same way on
// every run.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "race/ball/AutoplayRace.h"
#include "race/ball/Autopilot.h"
#include "race/ball/BallRunTimer.h"
#include "race/ball/CourseLine.h"
#include "race/ball/PickupSights.h"
#include "race/ball/player_control.h"
#include "tests/ball/BallLab.h"

namespace rb {
namespace {

// On the lab's flat ground, tilted gravity makes a slope down -z; the line swings left and
// right and a tree stands on it.
TEST(Autopilot, FollowsACurvingLineAndSteersAroundATree) {
  LabSetup setup;
  setup.extras = [](Scene& scene) {
    BallLab::box(scene, "Tree", {160.0f, 40.0f, -1600.0f}, {40.0f, 80.0f, 40.0f}, "breakWall");
  };
  BallLab lab(setup);
  PhysicsWorld::of(lab.scene())->setGravity({0.0f, -981.0f, -250.0f});
  setGameValue(1, "crtv5", "0");
  CourseLine line;
  line.centre = {{0, 0, 100}, {0, 0, -400}, {160, 0, -1400}, {160, 0, -1800}, {-140, 0, -2900}, {0, 0, -3600}};
  line.halfWidth.assign(line.centre.size(), 260.0f);
  line.finishZ = -3500.0f;
  line.obstacles.push_back({{160.0f, 0.0f, -1600.0f}, 20.0f});
  lab.scene().findComponent<CourseLineHolder>()->line = line;
  lab.seconds(1.05);
  auto& pilot = lab.ball().gameObject().addComponent<Autopilot>();
  pilot.setLine(line);
  lab.ball().gameObject().getComponent<BallRunTimer>()->release();
  float worstOff = 0.0f;
  for (int frame = 0; frame < 60 * 40 && !lab.ball().gameObject().getComponent<BallRunTimer>()->finished(); ++frame) {
    lab.frames(1);
    const glm::vec3 p = lab.body().position();
    worstOff = std::max(worstOff, std::fabs(p.x - line.atZ(p.z).x));
  }
  EXPECT_TRUE(lab.ball().gameObject().getComponent<BallRunTimer>()->finished());
  EXPECT_FALSE(lab.ball().isBallBreak) << "the tree stands on the line";
  EXPECT_LT(worstOff, 260.0f) << "the ball stayed on the track";
  EXPECT_GT(pilot.presses(), 4);
}

// A coin the ball could swing to, with a fence standing across its side 1500 further on: taking
// it would leave the ball on the fence's side with too little time to get round (on level 1 a
// ball without the steering card hit the shortcut fence that way and stopped dead). Without the
// fence the same coin draws the ball.
TEST(Autopilot, LeavesACoinThatWouldLeaveTheBallInFrontOfAFence) {
  struct Case {
    bool fence;
    Autopilot::Steer expected;
  };
  for (const Case c : {Case{false, Autopilot::Steer::Left}, Case{true, Autopilot::Steer::None}}) {
    LabSetup setup;
    setup.extras = [](Scene& scene) { BallLab::box(scene, "Coin", {250.0f, 12.0f, -1500.0f}, {20.0f, 20.0f, 20.0f}); };
    BallLab lab(setup);
    CourseLine line;
    line.centre = {{0, 0, 100}, {0, 0, -6000}};
    line.halfWidth.assign(line.centre.size(), 475.0f);
    line.finishZ = -5900.0f;
    if (c.fence) line.obstacles.push_back({{200.0f, 0.0f, -3000.0f}, 230.0f});
    auto& pilot = lab.ball().gameObject().addComponent<Autopilot>();
    pilot.setLine(line);
    bool taken = false;
    pilot.setPickups({PickupSight{lab.scene().find("Coin"), &taken}});
    EXPECT_EQ(pilot.decide({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -850.0f}), c.expected) << "fence " << c.fence;
  }
}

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

TEST(Autopilot, ALowerSkillStillFinishesOnItsOwnLine) {
  int bestPresses = 0;
  int clumsyPresses = 0;
  const AutoplayResult best = playLevel01(1.0f, &bestPresses);
  const AutoplayResult clumsy = playLevel01(0.4f, &clumsyPresses);
  ASSERT_TRUE(clumsy.finished) << clumsy.outcome << " after " << clumsy.seconds << " s";
  EXPECT_NE(clumsy.steps, best.steps) << "the skill changes how the ball is driven";
  EXPECT_NE(clumsyPresses, bestPresses);
}

}  // namespace
}  // namespace rb
