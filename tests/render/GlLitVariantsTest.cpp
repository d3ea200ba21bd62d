// The lit shader's variants through real rendering: in one frame an unlit mesh keeps its colour
// where the lit one beside it goes dark, and a wall that receives shadows shows the shadow of the
// box in front of it while one that does not stays as bright as without the box.
#include <gtest/gtest.h>

#include "Offscreen.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Geometry.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

namespace rb {
namespace {

using test::OffscreenGame;

void buildStage(Scene& scene) {
  test::sunlitStage(scene);  // the sun a little from the side: the box's shadow falls beside it
  GameObject& wall = scene.createObject("Wall");
  wall.transform().position = {0.0f, 0.0f, -80.0f};
  wall.addComponent<MeshRenderer>(geometry::box({200.0f, 120.0f, 2.0f}), Material{});
  GameObject& box = scene.createObject("Box");
  box.transform().position = {0.0f, 0.0f, -50.0f};
  box.addComponent<MeshRenderer>(geometry::box({12.0f, 12.0f, 12.0f}), Material{});
}

class GlLitVariants : public ::testing::Test {
 protected:
  void SetUp() override {
    game.platform.screen().width = 320;
    game.platform.screen().height = 180;
  }
  Scene& scene() { return game.engine.currentScene(); }
  double brightness() { return game.brightness(); }
  OffscreenGame game;
};

TEST_F(GlLitVariants, AWallThatReceivesShadowsShowsTheBoxsShadowAndOneThatDoesNotStaysBright) {
  game.engine.registerScene("stage", buildStage);
  ASSERT_TRUE(game.engine.loadScene("stage"));
  game.frames(2);
  auto* box = scene().find("Box")->getComponent<MeshRenderer>();
  auto* wall = scene().find("Wall")->getComponent<MeshRenderer>();
  const double shadowed = brightness();
  box->castShadows = false;
  const double noCaster = brightness();
  EXPECT_LT(shadowed, noCaster - 1.0) << "the box's shadow darkens the wall";
  box->castShadows = true;
  wall->receiveShadows = false;
  EXPECT_NEAR(brightness(), noCaster, 0.05) << "a wall that receives no shadow shows none";
}

TEST_F(GlLitVariants, InOneFrameAnUnlitMeshKeepsItsColourWhereALitOneGoesDark) {
  game.engine.registerScene("stage", [](Scene& s) {
    buildStage(s);
    RenderSettings::of(s).ambientIntensity = 0.0f;
    s.find("Sun")->getComponent<Light>()->intensity = 0.0f;
    s.find("Wall")->setActive(false);
    s.find("Box")->transform().position = {12.0f, 0.0f, -50.0f};
    GameObject& glow = s.createObject("Glow");
    glow.transform().position = {-12.0f, 0.0f, -50.0f};
    Material unlit;
    unlit.unlit = true;
    unlit.color = {0.9f, 0.3f, 0.1f, 1.0f};
    glow.addComponent<MeshRenderer>(geometry::box({12.0f, 12.0f, 12.0f}), unlit);
  });
  ASSERT_TRUE(game.engine.loadScene("stage"));
  game.frames(2);
  const Image picture = game.shot();
  ASSERT_EQ(picture.width, 320);
  ASSERT_EQ(picture.height, 180);

  // The mirrored projection draws world -x on the right of the screen.
  const glm::vec3 glow = test::meanColour(picture, 190, 80, 210, 100);
  const glm::vec3 lit = test::meanColour(picture, 110, 80, 130, 100);
  EXPECT_GT(glow.r, 150.0f) << "the unlit box shows its colour without light";
  EXPECT_GT(glow.r, glow.g * 2.0f);
  EXPECT_LT(lit.r + lit.g + lit.b, 10.0f) << "the lit box, without sun or ambient light, is dark";
  // The lit box is there: with the sun back it shows.
  scene().find("Sun")->getComponent<Light>()->intensity = 1.0f;
  const glm::vec3 sunlit = test::meanColour(game.shot(), 110, 80, 130, 100);
  EXPECT_GT(sunlit.r + sunlit.g + sunlit.b, 150.0f);
}

}  // namespace
}  // namespace rb
