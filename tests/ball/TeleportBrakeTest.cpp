// Braking after a teleport: none at 330 units/s, 0.3 s at 350, 0.6 s at 500, 0.9 s at 700, with a
// force of 3000 against the downhill direction while it lasts.
#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "race/ball/BallEffectsRig.h"
#include "race/ball/player_control.h"
#include "race/ball/player_teleport.h"
#include "tests/ball/BallLab.h"

namespace rb {
namespace {

struct Braking {
  bool started = false;
  bool onBeforeEnd = false;
  bool offAfterEnd = false;
  float slowedBy = 0.0f;  // units/s lost along -z while braking
  float brakeAlone = 0.0f;  // what the force alone takes in that time: 3000 / mass x t
};

Braking teleportAt(float speed, double seconds) {
  LabSetup setup;
  setup.ground = false;
  setup.ballAt = {0.0f, 5000.0f, 0.0f};
  BallLab lab(setup);
  rigBallEffects(lab.ball().gameObject());
  lab.release();
  lab.body().setVelocity({0.0f, 0.0f, -speed});
  lab.ball().teleportPlayer({0.0f, 5000.0f, -100.0f});
  const player_teleport& brake = *player_teleport::Instance();
  Braking result;
  result.started = brake.isActiveAndEnabled();
  const float before = lab.body().velocity().z;
  lab.seconds(seconds - 0.05);
  result.onBeforeEnd = brake.isActiveAndEnabled();
  result.slowedBy = lab.body().velocity().z - before;
  result.brakeAlone = player_teleport::kBrake.z / lab.body().mass * static_cast<float>(seconds - 0.05);
  lab.seconds(0.1);
  result.offAfterEnd = !brake.isActiveAndEnabled();
  return result;
}

TEST(TeleportBrake, TheSpeedAtTheTeleportChoosesTheBrakingTime) {
  EXPECT_FALSE(teleportAt(330.0f, 0.3).started) << "330 does not brake";
  const struct {
    float speed;
    double seconds;
  } cases[] = {{350.0f, 0.3}, {500.0f, 0.6}, {700.0f, 0.9}};
  for (const auto& c : cases) {
    const Braking b = teleportAt(c.speed, c.seconds);
    EXPECT_TRUE(b.started) << c.speed;
    EXPECT_TRUE(b.onBeforeEnd) << c.speed;
    EXPECT_TRUE(b.offAfterEnd) << c.speed;
    // Within whole physics steps of the time; drag takes a little more, gravity acts across the
    // course, not along it.
    EXPECT_GT(b.slowedBy, b.brakeAlone * 0.8f) << c.speed << ": the force pushes back uphill";
    EXPECT_LT(b.slowedBy, b.brakeAlone * 1.6f) << c.speed;
  }
  EXPECT_DOUBLE_EQ(player_teleport::brakingSeconds(330.0f), 0.0);
  EXPECT_DOUBLE_EQ(player_teleport::brakingSeconds(350.0f), 0.3);
  EXPECT_DOUBLE_EQ(player_teleport::brakingSeconds(500.0f), 0.6);
  EXPECT_DOUBLE_EQ(player_teleport::brakingSeconds(700.0f), 0.9);
}

}  // namespace
}  // namespace rb
