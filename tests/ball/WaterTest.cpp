// Water zones slow the ball with extra drag while it is inside them, each zone on its own.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/physics/Rigidbody.h"
#include "race/ball/player_control.h"
#include "race/ball/player_water.h"
#include "tests/ball/BallLab.h"
#include "tests/ball/TestDoubles.h"

namespace rb {
namespace {

// The distinct drags the ball had while rolling through two overlapping water zones.
std::vector<float> dragsThroughWater(const char* scene, int missionKind) {
  LabSetup setup;
  setup.sceneName = scene;
  setup.extras = [missionKind](Scene& s) {
    BallLab::box(s, "Pond", {0.0f, 20.0f, -300.0f}, {400.0f, 60.0f, 200.0f}, "water", true);
    BallLab::box(s, "Stream", {0.0f, 20.0f, -450.0f}, {400.0f, 60.0f, 200.0f}, "water", true);
    BallLab::box(s, "Puddle", {300.0f, 20.0f, -300.0f}, {100.0f, 60.0f, 100.0f}, "Untagged", true);
    if (missionKind >= 0) s.createObject("Mission").addComponent<MissionDouble>(missionKind);
  };
  BallLab lab(setup);
  lab.release();
  lab.roll({0.0f, 0.0f, -800.0f});
  std::vector<float> drags{lab.body().drag};
  for (int frame = 0; frame < 90; ++frame) {
    lab.frames(1);
    if (std::fabs(lab.body().drag - drags.back()) > 1e-5f) drags.push_back(lab.body().drag);
  }
  EXPECT_LT(lab.body().position().z, -600.0f) << "the ball rolled through both zones";
  EXPECT_EQ(lab.ball().gameObject().getComponent<player_water>()->zonesInside(), 0);
  return drags;
}

TEST(Water, OverlappingZonesAddTheirDragAndLeavingBothRestoresIt) {
  const std::vector<float> drags = dragsThroughWater("level_03", -1);
  ASSERT_EQ(drags.size(), 5u);
  const float base = drags[0];
  EXPECT_NEAR(drags[1], base + 0.1f, 1e-5f);
  EXPECT_NEAR(drags[2], base + 0.2f, 1e-5f);
  EXPECT_NEAR(drags[3], base + 0.1f, 1e-5f);
  EXPECT_NEAR(drags[4], base, 1e-5f);
}

TEST(Water, AReactiveMissionSlowsLess) {
  const std::vector<float> drags = dragsThroughWater("level_00", 3);
  ASSERT_EQ(drags.size(), 5u);
  EXPECT_NEAR(drags[0], 0.015f, 1e-6f);
  EXPECT_NEAR(drags[2], 0.015f + 2 * 0.015f, 1e-5f);
  EXPECT_NEAR(drags[4], 0.015f, 1e-5f);
}

TEST(Water, DragSlowsTheBall) {
  // The same throw through the air, once through a water zone: the wet ball slows more, by
  // the engine's linear drag of 0.1 per second more.
  float ends[2] = {0.0f, 0.0f};
  float drags[2] = {0.0f, 0.0f};
  for (int wet = 0; wet < 2; ++wet) {
    LabSetup setup;
    setup.ground = false;
    setup.ballAt = {0.0f, 1000.0f, 0.0f};
    setup.extras = [wet](Scene& s) {
      if (wet) BallLab::box(s, "Fall", {0.0f, 0.0f, -600.0f}, {400.0f, 4000.0f, 1000.0f}, "water", true);
    };
    BallLab lab(setup);
    lab.release();
    lab.body().teleport({0.0f, 1000.0f, -150.0f});
    lab.body().setVelocity({0.0f, 0.0f, -800.0f});
    lab.seconds(0.5);
    ends[wet] = -lab.body().velocity().z;
    drags[wet] = lab.body().drag;
  }
  EXPECT_NEAR(drags[1], drags[0] + 0.1f, 1e-5f);
  const float stepsInWater = 0.5f / 0.02f - 2.0f;  // give or take the steps around the entry
  EXPECT_LT(ends[1], ends[0] * std::pow(1.0f - 0.1f * 0.02f, stepsInWater - 2.0f));
  EXPECT_GT(ends[1], ends[0] * std::pow(1.0f - 0.2f * 0.02f, stepsInWater + 2.0f));
}

}  // namespace
}  // namespace rb
