// The countdown view on the game's first racing course: from behind and above the waiting ball
// it looks down the course, with the ball and the start gate's three lights in the picture.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/Camera.h"
#include "platform/rig/CameraBlender.h"
#include "race/ball/CameraFollow.h"
#include "race/ball/player_control.h"
#include "tests/ball/BallLab.h"

namespace rb {
namespace {

TEST(CountdownView, ShowsTheBallTheCourseAheadAndTheStartLights) {
  LabSetup setup;
  setup.sceneName = "level_01";
  setup.gameCourse = true;
  BallLab lab(setup);
  lab.seconds(0.5);  // the ready panel is up and the start view previews the course
  ASSERT_NE(CameraFollow::Instance(), nullptr);
  CameraFollow& follow = *CameraFollow::Instance();
  // Ready views in turn (each picked at random), each after the blend from the last has ended.
  for (int view = 0; view < 6; ++view) {
    follow.showReady();
    lab.seconds(follow.cam_main->defaultBlendTime + 0.5);
    const Camera& camera = *Camera::main(lab.scene());
    const GameObject& lens = camera.gameObject();
    const glm::vec3 ball = lab.ball().gameObject().worldPosition();
    const std::string which = "view " + std::to_string(follow.viewValue);
    EXPECT_EQ(follow.cam_main->activeCamera(), follow.cam_start) << which;
    EXPECT_TRUE(camera.seesSphere(ball, 5.0f)) << which;
    EXPECT_GT(lens.worldPosition().z, ball.z + 100.0f) << which << ": behind the ball";
    const glm::vec3 forward = -glm::vec3(lens.worldMatrix()[2]);
    EXPECT_LT(glm::normalize(forward).z, -0.8f) << which << ": looking down the course (-z)";
    for (int i = 1; i <= 3; ++i) {
      const GameObject* light = lab.scene().find("start_gate/light_" + std::to_string(i));
      ASSERT_NE(light, nullptr);
      EXPECT_TRUE(camera.seesSphere(light->worldPosition(), 0.0f)) << which << ": light " << i;
    }
  }
}

}  // namespace
}  // namespace rb
