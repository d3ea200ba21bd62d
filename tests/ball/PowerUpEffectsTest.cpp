// The power-up effects push the real ball: the speed activity adds 0.25 units/s downhill per
// physics step, the jump activity 15 units/s upward per 0.02 s; the abilities do the same
// through player_abil3 and player_abil2; a stopped effect pushes no more.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "race/ball/BallEffectsRig.h"
#include "race/ball/player_jump.h"
#include "race/ball/player_speed.h"
#include "tests/ball/BallLab.h"

namespace rb {
namespace {

constexpr double kSeconds = 0.2;  // 10 physics steps, inside every effect's time

// The ball's velocity after kSeconds of rolling, with the effect started at the roll's start.
glm::vec3 velocityAfter(const std::function<void()>& startEffect) {
  LabSetup setup;
  setup.ground = false;  // in the air: no contact, no rolling resistance, just gravity and drag
  setup.ballAt = {0.0f, 500.0f, 0.0f};
  setup.extras = [](Scene& s) { rigBallEffects(*s.findWithTag("Player")); };
  BallLab lab(setup);
  lab.release();
  lab.body().setVelocity({0.0f, 0.0f, -800.0f});
  if (startEffect) startEffect();
  lab.seconds(kSeconds);
  return lab.body().velocity();
}

TEST(PowerUpEffects, EachPushesTheBallByItsRule) {
  const glm::vec3 plain = velocityAfter(nullptr);
  struct Case {
    const char* name;
    std::function<void()> start;
    glm::vec3 perStep;
  };
  const Case cases[] = {
      {"speed activity", [] { player_speed::Instance()->setActivity(); }, {0.0f, 0.0f, -0.25f}},
      {"speed ability", [] { player_speed::Instance()->setAbility(); }, {0.0f, 0.0f, -0.25f}},
      {"jump activity", [] { player_jump::Instance()->setActivity(); }, {0.0f, 15.0f, 0.0f}},
      {"jump ability", [] { player_jump::Instance()->setAbility(); }, {0.0f, 15.0f, 0.0f}},
  };
  const float steps = static_cast<float>(kSeconds / 0.02);
  for (const Case& c : cases) {
    const glm::vec3 gained = velocityAfter(c.start) - plain;
    // Drag takes back a little of each push: within a few percent of the sum of the pushes.
    const glm::vec3 expected = c.perStep * steps;
    EXPECT_NEAR(gained.x, expected.x, 0.05f) << c.name;
    EXPECT_NEAR(gained.y, expected.y, std::abs(expected.y) * 0.05f + 0.05f) << c.name;
    EXPECT_NEAR(gained.z, expected.z, std::abs(expected.z) * 0.05f + 0.05f) << c.name;
  }
}

TEST(PowerUpEffects, AStoppedEffectPushesNoMore) {
  const glm::vec3 plain = velocityAfter(nullptr);
  const glm::vec3 stopped = velocityAfter([] {
    player_speed::Instance()->setActivity();
    player_speed::Instance()->stopActivity();
    player_jump::Instance()->setAbility();
    player_jump::Instance()->stopAbility();
  });
  EXPECT_NEAR(stopped.y, plain.y, 0.01f);
  EXPECT_NEAR(stopped.z, plain.z, 0.01f);
}

}  // namespace
}  // namespace rb
