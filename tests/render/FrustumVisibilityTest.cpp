// Renderers learn whether the main camera sees them, headless too.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/FrustumVisibility.h"
#include "platform/render/MeshRenderer.h"

namespace rb {
namespace {

// Places cubes ahead of, behind and far beyond a camera looking down -z, then turns the camera and
// moves a cube to see how the visibility flags follow. The flags are worked out while a frame
// runs, so each change is followed by engine.frame before isVisible is read. The log sits on the
// cube ahead and counts callbacks, which shows changes that a flag read afterwards would miss.
class SeenLog : public Component {
  RB_COMPONENT(SeenLog)

 public:
  int shown = 0;
  int hidden = 0;
  void onBecameVisible() override { ++shown; }
  void onBecameInvisible() override { ++hidden; }
};

MeshRef unitCube() {
  auto mesh = std::make_shared<Mesh>();
  for (float x : {-1.0f, 1.0f})
    for (float y : {-1.0f, 1.0f})
      for (float z : {-1.0f, 1.0f}) mesh->positions.push_back({x, y, z});
  mesh->indices = {0, 1, 2};
  return mesh;
}

TEST(FrustumVisibility, RenderersInFrontOfTheCameraAreVisibleAndHearWhenThatChanges) {
  Engine engine;
  installFrustumVisibility(engine);
  SeenLog* log = nullptr;
  engine.registerScene("view", [&](Scene& s) {
    auto& cam = s.createObject("camera");
    cam.setTag("MainCamera");
    cam.addComponent<Camera>();
    auto& ahead = s.createObject("ahead");
    ahead.transform().position = {0, 0, -500};
    ahead.addComponent<MeshRenderer>(unitCube(), Material{});
    log = &ahead.addComponent<SeenLog>();
    auto& behind = s.createObject("behind");
    behind.transform().position = {0, 0, 500};
    behind.addComponent<MeshRenderer>(unitCube(), Material{});
    // This cube lies straight along the view, so only the far clip distance can rule it out.
    auto& far = s.createObject("beyond_far_clip");
    far.transform().position = {0, 0, -50000};
    far.addComponent<MeshRenderer>(unitCube(), Material{});
  });
  engine.loadScene("view");
  engine.frame(16'667);
  Scene& scene = engine.currentScene();
  EXPECT_TRUE(scene.find("ahead")->getComponent<MeshRenderer>()->isVisible());
  EXPECT_FALSE(scene.find("behind")->getComponent<MeshRenderer>()->isVisible());
  EXPECT_FALSE(scene.find("beyond_far_clip")->getComponent<MeshRenderer>()->isVisible());
  EXPECT_EQ(log->shown, 1);
  // Turned away: it goes out of view once.
  scene.find("camera")->transform().rotation = glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));
  engine.frame(16'667);
  // The second frame changes nothing; a callback repeated per frame would bring hidden to 2.
  engine.frame(16'667);
  EXPECT_FALSE(scene.find("ahead")->getComponent<MeshRenderer>()->isVisible());
  EXPECT_TRUE(scene.find("behind")->getComponent<MeshRenderer>()->isVisible());
  EXPECT_EQ(log->hidden, 1);
  // A big object just off to the side is seen by its edge.
  scene.find("camera")->transform().rotation = glm::quat(1, 0, 0, 0);
  auto& wide = scene.find("ahead")->transform();
  wide.position = {750, 0, -500};  // its centre is outside the view (the edge is near x = 512)
  engine.frame(16'667);
  EXPECT_FALSE(scene.find("ahead")->getComponent<MeshRenderer>()->isVisible());
  // The half-width of 1 becomes 150, so the cube spans x 600 to 900 and z -650 to -350. At z -650
  // the view's edge has widened to about x = 666, so the far left part is inside.
  wide.scale = glm::vec3(150.0f);
  engine.frame(16'667);
  EXPECT_TRUE(scene.find("ahead")->getComponent<MeshRenderer>()->isVisible());
}

}  // namespace
}  // namespace rb
