// What the GL passes draw from the render list, through SDL's offscreen driver: at equal
// distances the later renderer in the scene draws on top however often the earlier one was
// switched off and on, and a renderer switched off or destroyed leaves the picture.
#include <gtest/gtest.h>

#include "Offscreen.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Geometry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpriteRenderer.h"

namespace rb {
namespace {

using test::OffscreenGame;

// Two solid sprites facing the camera at one place: red first in the scene, green after it.
void buildTwoSprites(Scene& scene) {
  RenderSettings::of(scene).fog = false;
  RenderSettings::of(scene).skybox = nullptr;
  RenderSettings::of(scene).fogColor = {0.0f, 0.0f, 0.0f};
  scene.createObject("Camera").addComponent<Camera>();
  for (const auto& [name, colour] : {std::pair{"Red", glm::vec4(1, 0, 0, 1)}, std::pair{"Green", glm::vec4(0, 1, 0, 1)}}) {
    GameObject& object = scene.createObject(name);
    object.transform().position = {0.0f, 0.0f, -50.0f};
    auto& sprite = object.addComponent<SpriteRenderer>();
    sprite.color = colour;
    sprite.size = {20.0f, 20.0f};
  }
  GameObject& box = scene.createObject("Box");
  box.transform().position = {25.0f, 0.0f, -50.0f};  // on the left of the screen
  Material blue;
  blue.color = {0.1f, 0.2f, 0.9f, 1.0f};
  box.addComponent<MeshRenderer>(geometry::box({10.0f, 10.0f, 10.0f}), blue);
}

class GlDrawOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    game.platform.screen().width = 320;
    game.platform.screen().height = 180;
    game.engine.registerScene("two_sprites", buildTwoSprites);
    ASSERT_TRUE(game.engine.loadScene("two_sprites"));
    game.frames(2);
  }
  glm::vec3 centre() { return test::meanColour(game.shot(), 150, 80, 170, 100); }
  glm::vec3 left() { return test::meanColour(game.shot(), 76, 85, 88, 95); }
  Renderer& renderer(const char* path) { return *game.engine.currentScene().find(path)->getComponent<Renderer>(); }

  OffscreenGame game;
};

TEST_F(GlDrawOrder, AtEqualDistancesTheLaterRendererInTheSceneDrawsOnTop) {
  EXPECT_GT(centre().g, 200.0f);
  EXPECT_LT(centre().r, 30.0f);
  // Switched off and on again, the red one joins the list last but still draws first.
  renderer("Red").setEnabled(false);
  game.frames(1);
  renderer("Red").setEnabled(true);
  game.frames(1);
  EXPECT_GT(centre().g, 200.0f);
  EXPECT_LT(centre().r, 30.0f);
  renderer("Green").setEnabled(false);
  game.frames(1);
  EXPECT_GT(centre().r, 200.0f) << "under it, the red one";
}

TEST_F(GlDrawOrder, SwitchedOffOrDestroyedRenderersLeaveThePicture) {
  EXPECT_GT(left().b, 100.0f) << "the box is drawn";
  renderer("Box").setEnabled(false);
  game.frames(1);
  EXPECT_LT(left().b, 5.0f);
  renderer("Box").setEnabled(true);
  game.frames(1);
  EXPECT_GT(left().b, 100.0f);
  game.engine.currentScene().destroy(*game.engine.currentScene().find("Box"));
  game.engine.currentScene().destroy(*game.engine.currentScene().find("Green"));
  game.frames(1);
  EXPECT_LT(left().b, 5.0f);
  EXPECT_GT(centre().r, 200.0f);
  EXPECT_FALSE(game.engine.log().anyMatches("GL error"));
}

}  // namespace
}  // namespace rb
