// The virtual-camera rig: per-axis follow damping, the aim point, the lens roll, and the
// blender's choice of camera and its timed blend, on a small scene of plain objects.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/rig/CameraBlender.h"
#include "platform/rig/VirtualCamera.h"

namespace rb {
namespace {

constexpr Ticks kFrame = 20'000;  // 50 frames a second

struct RigScene {
  Engine engine;
  GameObject* target = nullptr;
  VirtualCamera* chase = nullptr;
  VirtualCamera* fixed = nullptr;
  CameraBlender* blender = nullptr;

  RigScene() {
    engine.registerScene("rig", [this](Scene& scene) {
      target = &scene.createObject("target");
      GameObject& main = scene.createObject("Main Camera");
      main.setTag("MainCamera");
      main.addComponent<Camera>();
      blender = &main.addComponent<CameraBlender>();
      GameObject& chaseObject = scene.createObject("chase");
      chase = &chaseObject.addComponent<VirtualCamera>();
      chase->follow = chase->lookAt = target;
      chase->body.enabled = true;
      chase->body.followOffset = {0.0f, 30.0f, 60.0f};
      chase->aim.enabled = true;
      chase->aim.trackedObjectOffset = {0.0f, 0.0f, -40.0f};
      chase->lens.fieldOfView = 65.0f;
      GameObject& fixedObject = scene.createObject("fixed");
      fixedObject.transform().position = {500.0f, 100.0f, 0.0f};
      fixed = &fixedObject.addComponent<VirtualCamera>();
      fixed->priority = 20;
      fixed->lens.fieldOfView = 40.0f;
      fixedObject.setActive(false);
    });
    engine.loadScene("rig");
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  GameObject& main() { return blender->gameObject(); }
};

TEST(CameraRig, FollowDampingIsPerAxisAndZeroSnaps) {
  RigScene rig;
  EXPECT_EQ(rig.blender->activeCamera(), rig.chase);
  EXPECT_NEAR(glm::distance(rig.main().worldPosition(), glm::vec3(0.0f, 30.0f, 60.0f)), 0.0f, 1e-3f);
  rig.chase->body.damping = {0.0f, 1.0f, 2.0f};
  rig.target->transform().position = {100.0f, 100.0f, 100.0f};
  rig.frames(5);  // 0.1 s
  const glm::vec3 p = rig.chase->pose().position;
  EXPECT_FLOAT_EQ(p.x, 100.0f);  // no damping: at once
  EXPECT_GT(p.y, 30.0f);
  EXPECT_LT(p.y, 130.0f);
  // Twice the damping covers less of the way in the same time.
  EXPECT_LT((p.z - 60.0f) / 100.0f, (p.y - 30.0f) / 100.0f);
  rig.frames(150);
  EXPECT_NEAR(glm::distance(rig.chase->pose().position, glm::vec3(100.0f, 130.0f, 160.0f)), 0.0f, 0.05f);
  EXPECT_NEAR(glm::distance(rig.main().worldPosition(), glm::vec3(100.0f, 130.0f, 160.0f)), 0.0f, 0.05f);
}

TEST(CameraRig, AimsAtTheTrackedOffsetAndRollsAboutTheViewAxis) {
  RigScene rig;
  const glm::quat level = rig.main().transform().rotation;
  const glm::vec3 forward = level * glm::vec3(0, 0, -1);
  const glm::vec3 toAim = glm::normalize(glm::vec3(0.0f, 0.0f, -40.0f) - glm::vec3(0.0f, 30.0f, 60.0f));
  EXPECT_NEAR(glm::dot(forward, toAim), 1.0f, 1e-4f);
  rig.chase->lens.dutch = 30.0f;
  rig.frames(100);
  const glm::quat rolled = rig.main().transform().rotation;
  EXPECT_NEAR(glm::dot(rolled * glm::vec3(0, 0, -1), toAim), 1.0f, 1e-4f);  // same view axis
  const glm::vec3 upLevel = level * glm::vec3(0, 1, 0);
  const glm::vec3 upRolled = rolled * glm::vec3(0, 1, 0);
  EXPECT_NEAR(glm::degrees(std::acos(glm::clamp(glm::dot(upLevel, upRolled), -1.0f, 1.0f))), 30.0f, 0.1f);
  // A positive roll banks the view left: its top leans toward where the level view's screen
  // left was, which for a camera looking down -z is the player's left, +x.
  const glm::vec3 levelScreenRight = -(level * glm::vec3(1, 0, 0));  // the world is left-handed
  EXPECT_LT(glm::dot(upRolled, levelScreenRight), -0.4f);
  EXPECT_GT(upRolled.x, 0.4f);
}

TEST(CameraRig, BlenderTakesTheHigherPriorityCameraOverTheDefaultBlendTime) {
  RigScene rig;
  rig.blender->defaultBlendTime = 1.0f;
  const glm::vec3 from = rig.main().worldPosition();
  rig.fixed->gameObject().setActive(true);
  rig.frames(1);
  EXPECT_EQ(rig.blender->activeCamera(), rig.fixed);
  EXPECT_TRUE(rig.blender->blending());
  rig.frames(24);  // half way: the eased blend is at its midpoint
  const glm::vec3 mid = (from + glm::vec3(500.0f, 100.0f, 0.0f)) * 0.5f;
  EXPECT_NEAR(glm::distance(rig.main().worldPosition(), mid), 0.0f, 0.5f);
  EXPECT_NEAR(rig.main().getComponent<Camera>()->fieldOfView, 52.5f, 0.1f);
  rig.frames(25);
  EXPECT_FALSE(rig.blender->blending());
  EXPECT_NEAR(glm::distance(rig.main().worldPosition(), glm::vec3(500.0f, 100.0f, 0.0f)), 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(rig.main().getComponent<Camera>()->fieldOfView, 40.0f);
  // Switched off, the chase camera takes over again; with a blend time of 0 it cuts.
  rig.blender->defaultBlendTime = 0.0f;
  rig.fixed->gameObject().setActive(false);
  rig.frames(1);
  EXPECT_EQ(rig.blender->activeCamera(), rig.chase);
  EXPECT_FLOAT_EQ(rig.main().getComponent<Camera>()->fieldOfView, 65.0f);
}

}  // namespace
}  // namespace rb
