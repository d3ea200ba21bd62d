// Game over, teleports and the autopilot's skill setting.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/physics/Rigidbody.h"
#include "race/ball/AutopilotSkill.h"
#include "race/ball/ControlManager.h"
#include "race/ball/player_control.h"
#include "tests/ball/BallLab.h"
#include "tests/ball/TestDoubles.h"

namespace rb {
namespace {

// The type follows the two stored flags: neither gives GENERIC, one alone gives its own type, and
// with both set the enemy flag wins.
TEST(GameOver, FreezesTheLastPositionAndReportsTheRaceMode) {
  const struct {
    const char* enemy;
    const char* special;
    const char* type;
  } cases[] = {{"0", "0", "GENERIC"}, {"1", "0", "ENEMY"}, {"0", "1", "SPEC"}, {"1", "1", "ENEMY"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    BallLab lab;
    setPlainValue(0, "isEnmOn", c.enemy);
    setPlainValue(0, "isSpecOn", c.special);
    lab.release();
    lab.roll({0.0f, 0.0f, -300.0f});
    lab.seconds(0.2);
    player_control& ball = lab.ball();
    // From here playerPosition() keeps returning one fixed point while the body goes on moving, so
    // the two can be compared.
    ball.stopReturnPlayerPosition();
    const glm::vec3 frozen = ball.playerPosition();
    lab.seconds(0.5);
    EXPECT_EQ(ball.playerPosition(), frozen);
    // At about 300 units/s the ball covers roughly 150 units in the 0.5 s, so asking for 50 leaves
    // room for drag.
    EXPECT_LT(lab.body().position().z, frozen.z - 50.0f) << "the ball itself rolls on";
    EXPECT_TRUE(lab.engine().log().anyMatches(std::string("analytics GAME_OVER level=level_03 type=") + c.type));
  }
}

TEST(Teleport, MovesTheBallKeepsItsVelocityAndSlowsTime) {
  LabSetup setup;
  setup.extras = [](Scene& scene) {
    scene.createObject("Camera").addComponent<CameraDouble>();
  };
  BallLab lab(setup);
  lab.release();
  lab.roll({0.0f, 0.0f, -300.0f});
  lab.frames(2);
  // Read right before the teleport with no frame in between, so a difference afterwards could come
  // only from the teleport itself.
  const glm::vec3 v = lab.body().velocity();
  lab.ball().teleportPlayer({100.0f, 5.0f, -1000.0f});
  EXPECT_NEAR(glm::distance(lab.body().position(), glm::vec3(100.0f, 5.0f, -1000.0f)), 0.0f, 1e-3f);
  EXPECT_NEAR(glm::distance(lab.body().velocity(), v), 0.0f, 1e-3f);
  EXPECT_EQ(lab.scene().findComponent<CameraDouble>()->count("setTimeBool"), 1);
  // Slow time already running: the teleport leaves the time scale to it.
  lab.buttons().isAbilTimeActive = true;
  lab.ball().teleportPlayer({100.0f, 5.0f, -1500.0f});
  // The count is cumulative: still 1 means the second teleport made no call of its own.
  EXPECT_EQ(lab.scene().findComponent<CameraDouble>()->count("setTimeBool"), 1);
}

TEST(AutopilotSkill, ReadsANumberFromZeroToOne) {
  // A missing setting falls back to the default, while an empty text, in the list below, is an
  // error.
  EXPECT_EQ(parseAutopilotSkill(std::nullopt), kDefaultAutopilotSkill);
  EXPECT_FLOAT_EQ(parseAutopilotSkill(std::string("0.25")), 0.25f);
  EXPECT_FLOAT_EQ(parseAutopilotSkill(std::string("0")), 0.0f);
  EXPECT_FLOAT_EQ(parseAutopilotSkill(std::string("1")), 1.0f);
  // Besides values just outside the range, this covers a number with trailing text and "nan",
  // which compares false with both bounds and so slips past a plain "below 0 or above 1" check.
  for (const char* bad : {"1.5", "-0.1", "high", "0.5x", "", "nan"})
    EXPECT_THROW(parseAutopilotSkill(std::string(bad)), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace rb
