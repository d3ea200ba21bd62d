// The ball's sprays and trails are drawn from the controller's state, headless as in a window:
// the ground spray emits particles while the controller's spray plays and stops emitting when
// it stops; the trails take the controller's widths.
#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "race/ball/BallEffectsRig.h"
#include "race/ball/BallSprayView.h"
#include "race/ball/player_control.h"
#include "tests/ball/BallLab.h"

namespace rb {
namespace {

TEST(BallSprayView, TheGroundSprayAndTrailsFollowTheControllersState) {
  BallLab lab;
  rigBallEffects(lab.ball().gameObject());
  lab.release();
  lab.roll({0.0f, 0.0f, -600.0f});
  const auto* view = lab.scene().findComponent<BallSprayView>();
  ASSERT_NE(view, nullptr);
  player_control& ball = lab.ball();

  ball.groundSpray.play();
  lab.frames(20);
  EXPECT_TRUE(view->ground->isEmitting());
  EXPECT_GT(view->ground->particleCount(), 5u);
  // The spray's object rides under the ball, not rolling with it.
  EXPECT_NEAR(view->gameObject().worldPosition().z, ball.playerPosition().z, 1.0f);

  ball.groundSpray.stopEmission();
  lab.frames(2);
  EXPECT_FALSE(view->ground->isEmitting());
  lab.frames(60);
  EXPECT_EQ(view->ground->particleCount(), 0u) << "the old particles faded";

  ASSERT_EQ(view->trails.size(), ball.trails.size());
  ball.trails[0].startWidth = 7.5f;
  lab.frames(1);
  EXPECT_FLOAT_EQ(view->trails[0]->startWidth, 7.5f);
}

}  // namespace
}  // namespace rb
