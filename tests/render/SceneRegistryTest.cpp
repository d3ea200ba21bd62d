// The scene's cameras, lights and virtual cameras are kept in registries as they are switched on
// and off, so a frame never walks the scene for them. What the registries answer must be what a
// walk of the scene would find: after any sequence of switches the main camera, the cameras in
// drawing order and the sun agree with a walk, and the blender picks among the virtual cameras
// that are live.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/rig/CameraBlender.h"
#include "platform/rig/VirtualCamera.h"

namespace rb {
namespace {

using test::HeadlessGame;

// What the main camera is by its definition: the first enabled camera on an active object tagged
// "MainCamera" in scene order, else the first enabled one.
Camera* mainByWalk(const Scene& scene) {
  Camera* first = nullptr;
  Camera* tagged = nullptr;
  scene.forEachObject([&](GameObject& object) {
    auto* camera = object.getComponent<Camera>();
    if (camera == nullptr || !camera->isActiveAndEnabled()) return;
    if (first == nullptr) first = camera;
    if (tagged == nullptr && object.tag() == "MainCamera") tagged = camera;
  });
  return tagged != nullptr ? tagged : first;
}

std::vector<Camera*> allByWalk(const Scene& scene) {
  Camera* first = mainByWalk(scene);
  std::vector<Camera*> others;
  scene.forEachObject([&](GameObject& object) {
    auto* camera = object.getComponent<Camera>();
    if (camera != nullptr && camera != first && camera->isActiveAndEnabled()) others.push_back(camera);
  });
  std::stable_sort(others.begin(), others.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  if (first != nullptr) others.insert(others.begin(), first);
  return others;
}

Light* sunByWalk(const Scene& scene) {
  Light* found = nullptr;
  scene.forEachObject([&](GameObject& object) {
    if (auto* light = object.getComponent<Light>(); found == nullptr && light != nullptr && light->isActiveAndEnabled())
      found = light;
  });
  return found;
}

class SceneRegistryTest : public ::testing::Test {
 protected:
  void load(std::function<void(Scene&)> build) {
    game.engine.registerScene("registry", std::move(build));
    ASSERT_TRUE(game.engine.loadScene("registry"));
  }
  Scene& scene() { return game.engine.currentScene(); }

  HeadlessGame game;
};

TEST_F(SceneRegistryTest, CamerasAndLightsJoinWhenTheSceneRunsAndLeaveWhenSwitchedOffOrDestroyed) {
  load([](Scene& s) {
    s.createObject("Eye").addComponent<Camera>();
    s.createObject("Sun").addComponent<Light>();
    s.createObject("Off").addComponent<Camera>().setEnabled(false);
  });
  Camera& eye = *scene().find("Eye")->getComponent<Camera>();
  Light& sun = *scene().find("Sun")->getComponent<Light>();
  auto& cameras = SceneRegistry<Camera>::of(scene());
  EXPECT_EQ(cameras.size(), 1u) << "the disabled camera is not listed";
  EXPECT_TRUE(cameras.contains(eye));
  EXPECT_EQ(Light::main(scene()), &sun);

  scene().find("Sun")->setActive(false);
  EXPECT_EQ(Light::main(scene()), nullptr) << "a sun on a switched-off object shines no more";
  scene().find("Sun")->setActive(true);
  EXPECT_EQ(Light::main(scene()), &sun);

  scene().destroy(*scene().find("Eye"));
  game.frames(1);
  EXPECT_EQ(cameras.size(), 0u) << "a destroyed camera leaves with its object";
  EXPECT_EQ(Camera::main(scene()), nullptr);
}

TEST_F(SceneRegistryTest, AfterAnySequenceOfSwitchesTheRegistriesAnswerWhatASceneWalkFinds) {
  constexpr int kObjects = 8;
  load([](Scene& s) {
    for (int i = 0; i < kObjects; ++i) {
      // Nested in pairs so that a parent switched off takes a child's camera with it.
      GameObject& object = i % 2 == 0 ? s.createObject("o" + std::to_string(i))
                                      : s.find("o" + std::to_string(i - 1))->createChild("o" + std::to_string(i));
      object.addComponent<Camera>().depth = (i * 5) % 3;
      if (i % 3 == 0) object.addComponent<Light>();
    }
  });
  std::vector<GameObject*> objects;
  for (int i = 0; i < kObjects; ++i) objects.push_back(scene().find("o" + std::to_string(i)));
  std::mt19937 random(7);
  for (int step = 0; step < 400; ++step) {
    GameObject& object = *objects[random() % kObjects];
    switch (random() % 4) {
      case 0: object.setActive(!object.activeSelf()); break;
      case 1: object.getComponent<Camera>()->setEnabled(!object.getComponent<Camera>()->enabled()); break;
      case 2: object.setTag(object.tag() == "MainCamera" ? "" : "MainCamera"); break;
      case 3:
        if (auto* light = object.getComponent<Light>()) light->setEnabled(!light->enabled());
        break;
    }
    ASSERT_EQ(Camera::main(scene()), mainByWalk(scene())) << "step " << step;
    ASSERT_EQ(Camera::allEnabled(scene()), allByWalk(scene())) << "step " << step;
    ASSERT_EQ(Light::main(scene()), sunByWalk(scene())) << "step " << step;
  }
}

TEST_F(SceneRegistryTest, TheBlenderPicksAmongTheVirtualCamerasThatAreLiveNow) {
  load([](Scene& s) {
    GameObject& eye = s.createObject("Eye");
    eye.addComponent<Camera>();
    eye.addComponent<CameraBlender>().defaultBlendTime = 0.0f;
    s.createObject("Low").addComponent<VirtualCamera>().priority = 5;
    VirtualCamera& high = s.createObject("High").addComponent<VirtualCamera>();
    high.priority = 20;
    high.setEnabled(false);
  });
  auto& blender = *scene().find("Eye")->getComponent<CameraBlender>();
  auto* low = scene().find("Low")->getComponent<VirtualCamera>();
  auto* high = scene().find("High")->getComponent<VirtualCamera>();
  game.frames(1);
  EXPECT_EQ(blender.activeCamera(), low) << "the one switched off is not chosen";
  high->setEnabled(true);
  game.frames(1);
  EXPECT_EQ(blender.activeCamera(), high) << "switched on, the higher priority wins";
  scene().find("High")->setActive(false);
  game.frames(1);
  EXPECT_EQ(blender.activeCamera(), low) << "its object switched off, it is out again";
}

}  // namespace
}  // namespace rb
