// The stuck-ball rule on real physics: a ball that stops on the ground ends its race after the
// rule's seconds; one in the air, or one still making its way down the course, never does.
#include <gtest/gtest.h>

#include "platform/physics/Rigidbody.h"
#include "race/ball/StuckBallRule.h"
#include "race/ball/StuckBallWatch.h"
#include "race/ball/player_control.h"
#include "tests/ball/BallLab.h"

namespace rb {
namespace {

StuckBallWatch& watchOf(BallLab& lab) { return *lab.ball().gameObject().getComponent<StuckBallWatch>(); }

TEST(StuckBallWatch, TheShippedRuleIsFourSecondsAndAMetre) {
  const StuckBallRule rule = StuckBallRule::load(StuckBallRule::defaultFile());
  EXPECT_EQ(rule.seconds, 4.0);
  EXPECT_EQ(rule.distance, 100.0f);
}

TEST(StuckBallWatch, BallStoppedByAWallEndsItsRaceAfterTheRulesSeconds) {
  LabSetup setup;
  setup.extras = [](Scene& scene) { BallLab::box(scene, "Wall", {0.0f, 50.0f, -60.0f}, {4000.0f, 100.0f, 20.0f}); };
  StuckBallRule rule{4.0, 100.0f};
  BallLab lab(setup);
  lab.engine().services().provide(rule);
  lab.release();
  StuckBallWatch& watch = watchOf(lab);
  // The start push drives it into the wall; it never gets a metre down the course.
  lab.seconds(3.8);
  EXPECT_FALSE(watch.fired());
  EXPECT_GT(watch.stillSeconds(), 3.0);
  lab.seconds(0.4);
  EXPECT_TRUE(watch.fired());
  EXPECT_LT(lab.body().position().z, 40.0f);
}

TEST(StuckBallWatch, BallInTheAirOrOnItsWayNeverCounts) {
  struct Case {
    const char* name;
    bool ground;
    glm::vec3 velocity;
  };
  const Case cases[] = {
      {"falling with nothing below", false, {0.0f, 0.0f, 0.0f}},
      {"rolling down the course", true, {0.0f, 0.0f, -200.0f}},
  };
  for (const Case& c : cases) {
    LabSetup setup;
    setup.ground = c.ground;
    StuckBallRule rule{4.0, 100.0f};
    BallLab lab(setup);
    lab.engine().services().provide(rule);
    lab.release();
    lab.body().setVelocity(c.velocity);
    lab.seconds(9.0);
    EXPECT_FALSE(watchOf(lab).fired()) << c.name;
    EXPECT_LT(watchOf(lab).stillSeconds(), 1.0) << c.name;
  }
}

TEST(StuckBallWatch, WithoutARuleOrBeforeTheReleaseNothingCounts) {
  {
    LabSetup setup;
    StuckBallRule rule{4.0, 100.0f};
    BallLab lab(setup);
    lab.engine().services().provide(rule);
    lab.seconds(8.0);  // waiting at the start: the ball is kinematic
    EXPECT_TRUE(lab.body().isKinematic());
    EXPECT_EQ(watchOf(lab).stillSeconds(), 0.0);
  }
  {
    LabSetup setup;
    setup.extras = [](Scene& scene) { BallLab::box(scene, "Wall", {0.0f, 50.0f, -60.0f}, {4000.0f, 100.0f, 20.0f}); };
    BallLab lab(setup);
    lab.release();
    lab.seconds(8.0);
    EXPECT_FALSE(watchOf(lab).fired()) << "no rule in the services: the watch is off";
  }
}

}  // namespace
}  // namespace rb
