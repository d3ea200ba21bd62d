// An overlay camera's unlit, textured, see-through quads (the race's touch buttons) are drawn by
// the flat shader: pixel for pixel what the lit shader's unlit variant draws for the same quads
// seen by the main camera, over the world and without the world's depth hiding them.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "Offscreen.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Geometry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

namespace rb {
namespace {

constexpr glm::vec3 kOverlayOrigin{0.0f, 5000.0f, 0.0f};  // out of the main camera's view

MeshRef quad(float half) {
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {{-half, -half, 0.0f}, {half, -half, 0.0f}, {half, half, 0.0f}, {-half, half, 0.0f}};
  mesh->normals.assign(4, glm::vec3(0.0f, 0.0f, 1.0f));
  mesh->uvs = {{1.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}};
  mesh->indices = {0, 1, 2, 0, 2, 3};
  return mesh;
}

// Two buttons as the race draws them: one half see-through, one opaque but cut out by its texture.
void addButtons(GameObject& parent) {
  const struct {
    const char* name;
    const char* texture;
    glm::vec3 at;
    float alpha;
  } buttons[] = {{"Left", "button_left", {30.0f, -10.0f, -100.0f}, 0.6f}, {"Menu", "button_menu", {-35.0f, 20.0f, -100.0f}, 1.0f}};
  for (const auto& b : buttons) {
    GameObject& button = parent.createChild(b.name);
    button.transform().position = b.at;
    Material look;
    look.texture = b.texture;
    look.unlit = true;
    look.color = glm::vec4(1.0f, 1.0f, 1.0f, b.alpha);
    look.alpha = b.alpha;
    button.addComponent<MeshRenderer>(quad(20.0f), look);
  }
}

void plainSettings(Scene& scene) {
  RenderSettings& settings = RenderSettings::of(scene);
  settings.fog = false;
  settings.skybox = nullptr;
  settings.fogColor = {0.2f, 0.3f, 0.4f};
}

Image draw(const char* name, const std::function<void(Scene&)>& build) {
  test::OffscreenGame game;
  game.platform.screen().width = 320;
  game.platform.screen().height = 180;
  game.engine.registerScene(name, build);
  if (!game.engine.loadScene(name)) throw std::runtime_error("no scene");
  game.frames(1);
  return game.shot();
}

TEST(GlOverlayCamera, UnlitButtonsOfAnOverlayCameraLookAsTheMainCameraWouldDrawThem) {
  const Image byMain = draw("main", [](Scene& scene) {
    plainSettings(scene);
    scene.createObject("Camera").addComponent<Camera>();
    addButtons(scene.createObject("Buttons"));
  });
  const Image byOverlay = draw("overlay", [](Scene& scene) {
    plainSettings(scene);
    GameObject& main = scene.createObject("Camera");
    main.setTag("MainCamera");
    main.addComponent<Camera>();
    // A wall right in front of the main camera: the buttons still show over it.
    GameObject& wall = scene.createObject("Wall");
    wall.transform().position = {0.0f, 0.0f, -5.0f};
    Material black;
    black.color = glm::vec4(0.2f, 0.3f, 0.4f, 1.0f);
    black.unlit = true;
    wall.addComponent<MeshRenderer>(geometry::box({400.0f, 400.0f, 1.0f}), black);
    GameObject& controls = scene.createObject("Controls");
    controls.transform().position = kOverlayOrigin;
    auto& overlay = controls.addComponent<Camera>();
    overlay.nearClip = 1.0f;
    overlay.farClip = 300.0f;
    overlay.depth = 1;
    addButtons(controls);
  });
  ASSERT_EQ(byMain.width, byOverlay.width);
  ASSERT_GT(test::distinctColours(byOverlay), 4u) << "the buttons are drawn";
  // A few edge pixels may round the other way (the overlay sits far from the origin).
  EXPECT_LT(test::difference(byMain, byOverlay), 0.001) << "the same buttons, the same pixels";
}

}  // namespace
}  // namespace rb
