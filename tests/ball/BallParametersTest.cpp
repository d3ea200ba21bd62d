// The ball's stored parameters by race mode: steering force, drag and start push, the look
// and the ability of the selected ball.
#include <gtest/gtest.h>

#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "race/ball/ControlManager.h"
#include "race/ball/player_affect.h"
#include "race/ball/player_control.h"
#include "race/ball/player_control_mobile.h"
#include "tests/ball/BallLab.h"
#include "tests/ball/TestDoubles.h"

namespace rb {
namespace {

struct ModeCase {
  const char* name;
  const char* scene;
  bool special;
  int missionKind;  // -1: no mission component
  const char* mul1;
  float speed;   // button steering force
  float tilt;    // tilt steering force
  float drag;
  float push;    // start push
};

// Record 27 (fixed ball): speed_rot 2000, drag 0.3, speed_start 700.
// Record 28 (player's ball): speed_rot 1700, drag 0.25, speed_start 900.
const ModeCase kModes[] = {
    {"training", "level_00", false, -1, "1", 6000.0f, 6000.0f, 0.3f, 700.0f},
    {"training with card 1", "level_00", false, -1, "1.2", 7200.0f, 7200.0f, 0.3f, 700.0f},
    {"training reactive", "level_00", false, 3, "1", 11000.0f, 11000.0f, 0.015f, 700.0f},
    {"special mission", "level_03", true, 1, "1", 2000.0f, 2000.0f, 0.3f, 700.0f},
    {"reactive mission with card 1", "level_03", true, 3, "1.2", 13200.0f, 13200.0f, 0.015f, 700.0f},
    {"ordinary race", "level_03", false, -1, "1", 1700.0f, 1700.0f, 0.25f, 900.0f},
    {"ordinary race with card 1", "level_03", false, -1, "1.2", 2040.0f, 2040.0f, 0.25f, 900.0f},
    // A mission component alone does not make a special mission.
    {"ordinary race beside a reactive mission", "level_03", false, 3, "1", 1700.0f, 1700.0f, 0.25f, 900.0f},
};

class BallParameters : public ::testing::TestWithParam<ModeCase> {};

TEST_P(BallParameters, SetSpeedPicksTheRecordOfTheRaceMode) {
  const ModeCase& c = GetParam();
  LabSetup setup;
  setup.sceneName = c.scene;
  const int kind = c.missionKind;
  setup.extras = [kind](Scene& scene) {
    if (kind >= 0) scene.createObject("Mission").addComponent<MissionDouble>(kind);
  };
  BallLab lab(setup);
  setGameValue(27, "speed_rot", "2000");
  setGameValue(27, "drag", "0.3");
  setGameValue(27, "speed_start", "700");
  setGameValue(28, "speed_rot", "1700");
  setGameValue(28, "drag", "0.25");
  setGameValue(28, "speed_start", "900");
  setGameValue(1, "mul1", c.mul1);
  setPlainValue(0, "isSpecOn", c.special ? "1" : "0");
  lab.seconds(0.5);
  EXPECT_EQ(lab.ball().speed, 0.0f) << "the parameters are read 1 s after the start";
  lab.release();
  EXPECT_FLOAT_EQ(lab.ball().speed, c.speed);
  EXPECT_FLOAT_EQ(lab.body().drag, c.drag);
  EXPECT_FLOAT_EQ(player_control_mobile::Instance()->speed, c.tilt);
  EXPECT_FLOAT_EQ(player_affect::Instance()->push.z, -c.push);
  EXPECT_EQ(player_affect::Instance()->push.x, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Modes, BallParameters, ::testing::ValuesIn(kModes), CaseName());

TEST(BallDrag, AnAlteredDragIsPutBack) {
  BallLab lab;
  lab.release();
  const float drag = lab.body().drag;
  lab.body().drag = 0.0f;
  lab.seconds(1.05);
  EXPECT_FLOAT_EQ(lab.body().drag, drag);
  EXPECT_TRUE(lab.engine().log().anyMatches("ball drag altered"));
}

}  // namespace
}  // namespace rb
