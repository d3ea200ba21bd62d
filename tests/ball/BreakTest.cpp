// Impacts that break the ball: nearly head-on hits of obstacles tagged "breakWall" (half the
// ball's speed along the normal) and "breakWall_rock" (a fifth), never other objects, never
// with the unbreakable card.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "race/ball/player_control.h"
#include "tests/ball/BallLab.h"
#include "tests/ball/TestDoubles.h"

namespace rb {
namespace {

constexpr float kWallZ = -400.0f;  // the wall's face, facing the ball (+z)

struct ImpactCase {
  const char* name;
  const char* tag;
  float angleDegrees;  // between the ball's path and the wall's face: 90 is head-on
  bool unbreakableCard;
  bool breaks;
};

const ImpactCase kImpacts[] = {
    {"tree head on", "breakWall", 90.0f, false, true},
    {"tree at 60 degrees", "breakWall", 60.0f, false, true},
    {"tree glancing", "breakWall", 15.0f, false, false},
    {"rock glancing", "breakWall_rock", 15.0f, false, true},
    {"rock at 8 degrees", "breakWall_rock", 8.0f, false, false},
    {"plain wall head on", "Untagged", 90.0f, false, false},
    {"tree head on with the card", "breakWall", 90.0f, true, false},
};

class Impacts : public ::testing::TestWithParam<ImpactCase> {};

TEST_P(Impacts, BreakTestComparesTheNormalImpactWithTheBallsSpeed) {
  const ImpactCase& c = GetParam();
  // A slow roll and a race-speed one, fast enough for the continuous sweep.
  for (const float speed : {240.0f, 1500.0f}) {
    SCOPED_TRACE("at " + std::to_string(speed) + " units/s");
    LabSetup setup;
    setup.extras = [&c](Scene& scene) {
      BallLab::box(scene, "Wall", {0.0f, 50.0f, kWallZ - 50.0f}, {3000.0f, 100.0f, 100.0f}, c.tag);
      scene.createObject("Menu").addComponent<MenuDouble>();
    };
    BallLab lab(setup);
    setGameValue(1, "crtv5", c.unbreakableCard ? "1" : "0");
    lab.release();
    // Roll at the wall from just in front of it.
    const float a = glm::radians(c.angleDegrees);
    const glm::vec3 v{speed * std::cos(a), 0.0f, -speed * std::sin(a)};
    lab.body().teleport({0.0f, 5.0f, kWallZ + 8.0f + 0.02f * speed * std::sin(a)});
    lab.roll(v);
    lab.seconds(0.5);
    player_control& ball = lab.ball();
    EXPECT_EQ(ball.isBallBreak, c.breaks);
    auto& menu = *lab.scene().findComponent<MenuDouble>();
    EXPECT_EQ(menu.count("setGameOver"), c.breaks ? 1 : 0);
    EXPECT_EQ(menu.brokenBall, c.breaks) << "a broken ball ends the race as broken, not as a plain game over";
    if (c.breaks) {
      // The test really measured the hit: the breaking impact's normal speed is about the
      // approach's (later contacts are not examined once the ball is broken).
      EXPECT_NEAR(ball.force, speed * std::sin(a), 0.15f * speed * std::sin(a));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Hits, Impacts, ::testing::ValuesIn(kImpacts), CaseName());

TEST(BrokenBall, ShowsItsPiecesHidesItselfAndStaysBroken) {
  BallLab lab;
  setGameValue(1, "crtv5", "0");
  setGameValue(6, "pl_ball1", "30");
  lab.release();
  player_control& ball = lab.ball();
  ASSERT_EQ(ball.break_number, 3);
  ball.breakBall();
  EXPECT_TRUE(ball.isBallBreak);
  EXPECT_FALSE(ball.ballRenderer->enabled());
  GameObject* piece = ball.breakPieces[3];
  ASSERT_NE(piece, nullptr);
  EXPECT_TRUE(piece->activeSelf());
  EXPECT_FALSE(ball.breakPieces[0]->activeSelf());
  EXPECT_NEAR(glm::distance(piece->worldPosition(), lab.body().position()), 0.0f, 1e-3f);
  EXPECT_FALSE(ball.rollingSound.enabled);
  // Landing after the break earns nothing.
  ball.inAirCount = 3;
  const std::string exp = gameValue(0, "exp");
  lab.body().setVelocity({0.0f, 300.0f, 0.0f});
  lab.seconds(1.5);
  EXPECT_EQ(gameValue(0, "exp"), exp);
}

TEST(UnbreakableBall, IgnoresHazardsAndOnlySetUnbreakableMovesItsLayer) {
  BallLab lab;
  setGameValue(1, "crtv5", "1");
  lab.release();
  player_control& ball = lab.ball();
  const int layer = ball.gameObject().layer();
  EXPECT_TRUE(ball.isUnbreak);
  ball.breakBall();
  EXPECT_FALSE(ball.isBallBreak);
  EXPECT_EQ(ball.gameObject().layer(), layer);
  ball.setUnbreakable();
  EXPECT_EQ(ball.gameObject().layer(), player_control::kUnbreakableLayer);
}

}  // namespace
}  // namespace rb
