// The race view keeps the ball in sight: a wall between the ball and where the camera wants to
// be pulls the camera in front of it at once, and it eases back out when the way is clear.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/rig/VirtualCamera.h"
#include "race/ball/CameraFollow.h"
#include "race/ball/RaceCameraRig.h"
#include "race/ball/player_control.h"
#include "tests/ball/BallLab.h"

namespace rb {
namespace {

// A rock slab across the course, upright, between the ball at the start and the race view's
// spot behind and above it.
constexpr float kWallZ = 30.0f;

LabSetup wallLab(bool wall) {
  LabSetup setup;
  setup.extras = [wall](Scene& scene) {
    GameObject& main = scene.createObject("Main Camera");
    main.setTag("MainCamera");
    main.addComponent<Camera>();
    rigRaceCamera(scene, *scene.findWithTag("Player"));
    if (!wall) return;
    GameObject& slab = scene.createObject("Wall");
    slab.transform().position = {0.0f, 40.0f, kWallZ};
    slab.addComponent<BoxCollider>().size = {400.0f, 80.0f, 6.0f};
  };
  return setup;
}

struct View {
  glm::vec3 camera;
  glm::vec3 ball;
};

View viewAfter(BallLab& lab, int frames) {
  lab.frames(frames);
  return {Camera::main(lab.scene())->gameObject().worldPosition(), lab.ball().gameObject().worldPosition()};
}

TEST(RaceCameraProbe, AWallBehindTheBallPullsTheCameraOntoTheBallsSide) {
  BallLab open(wallLab(false));
  const View free = viewAfter(open, 30);
  ASSERT_GT(free.camera.z, kWallZ + 10.0f) << "without the wall the view stands beyond where it would be";

  BallLab walled(wallLab(true));
  const View view = viewAfter(walled, 30);
  EXPECT_LT(view.camera.z, kWallZ - 3.0f) << "the camera stays in front of the wall";
  EXPECT_GT(view.camera.z, view.ball.z) << "still behind the ball";
  const Camera& camera = *Camera::main(walled.scene());
  EXPECT_TRUE(camera.seesSphere(view.ball, 5.0f));
  // Nothing solid between the lens and the ball.
  const glm::vec3 toBall = view.ball - view.camera;
  const auto hit = PhysicsWorld::of(walled.scene())->raycast(Ray{view.camera, glm::normalize(toBall)}, glm::length(toBall));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->object, &walled.ball().gameObject()) << "the first thing the ray meets is the ball";
  EXPECT_TRUE(CameraFollow::Instance()->cam_game->probe.pulledIn());
}

TEST(RaceCameraProbe, TheViewHoldsStillBehindAWallAndEasesBackWhenItGoes) {
  BallLab lab(wallLab(true));
  const View settled = viewAfter(lab, 30);
  float largestMove = 0.0f;
  glm::vec3 last = settled.camera;
  for (int i = 0; i < 30; ++i) {
    const View v = viewAfter(lab, 1);
    largestMove = std::max(largestMove, glm::length(v.camera - last));
    last = v.camera;
  }
  EXPECT_LT(largestMove, 0.05f) << "a still ball behind a wall gives a still picture";

  lab.scene().find("Wall")->setActive(false);
  const View next = viewAfter(lab, 1);
  EXPECT_LT(next.camera.z, kWallZ) << "the view opens smoothly, not in one jump";
  EXPECT_GT(next.camera.z, last.z);
  const View later = viewAfter(lab, 120);
  EXPECT_GT(later.camera.z, kWallZ + 10.0f) << "and gets back where it wants to be";
  EXPECT_FALSE(CameraFollow::Instance()->cam_game->probe.pulledIn());
}

}  // namespace
}  // namespace rb
