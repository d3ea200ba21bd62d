// The world is left-handed: looking down a course (along -z) the player's left is +x. Drawn
// for real (SDL's offscreen driver), what stands at +x must be on the left of the picture,
// text must read the right way round in both its forms, a surface facing the camera must not
// be culled, and a tap on what is drawn must hit it.
#include <gtest/gtest.h>

#include "Offscreen.h"
#include "platform/ui/CameraRaycast.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Geometry.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TextMesh.h"

namespace rb {
namespace {

using test::OffscreenGame;

constexpr int kWidth = 640;
constexpr int kHeight = 360;

GameObject& box(Scene& scene, const char* name, glm::vec3 at, glm::vec4 colour) {
  GameObject& object = scene.createObject(name);
  object.transform().position = at;
  Material m;
  m.color = colour;
  m.unlit = true;
  object.addComponent<MeshRenderer>(geometry::box({20.0f, 20.0f, 20.0f}), m);
  object.addComponent<BoxCollider>().size = {20.0f, 20.0f, 20.0f};
  return object;
}

void text(Scene& scene, const char* name, glm::vec3 at, bool billboard) {
  GameObject& object = scene.createObject(name);
  object.transform().position = at;
  auto& words = object.addComponent<TextMesh>("L");
  words.characterSize = 30.0f;
  words.billboard = billboard;
  words.color = {1.0f, 1.0f, 1.0f, 1.0f};
}

// The camera looks down -z from the origin: red at the player's left (+x), blue at the right, a
// green quad facing the camera between them, and an "L" below each side, flat (facing +z, the
// camera) on the left and turned to the camera on the right.
void buildHandedScene(Scene& scene) {
  RenderSettings::of(scene).fog = false;
  RenderSettings::of(scene).skybox = nullptr;
  RenderSettings::of(scene).fogColor = {0.0f, 0.0f, 0.0f};
  scene.createObject("Camera").addComponent<Camera>();
  scene.createObject("Sun").addComponent<Light>();
  box(scene, "Left", {30.0f, 20.0f, -100.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
  box(scene, "Right", {-30.0f, 20.0f, -100.0f}, {0.0f, 0.0f, 1.0f, 1.0f});
  GameObject& facing = scene.createObject("Facing");
  facing.transform().position = {0.0f, 20.0f, -100.0f};
  Material green;
  green.color = {0.0f, 1.0f, 0.0f, 1.0f};
  green.unlit = true;
  facing.addComponent<MeshRenderer>(geometry::quad({15.0f, 15.0f}), green);
  text(scene, "FlatL", {20.0f, -25.0f, -100.0f}, false);
  text(scene, "BillboardL", {-20.0f, -25.0f, -100.0f}, true);
}

struct Ink {
  double x = 0.0;
  int count = 0;
};

template <class Pixel>
glm::vec2 centroid(const Image& image, Pixel matches) {
  glm::dvec2 sum(0.0);
  int count = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (matches(image.at(x, y))) {
        sum += glm::dvec2(x, y);
        ++count;
      }
  return count > 0 ? glm::vec2(sum / static_cast<double>(count)) : glm::vec2(-1.0f);
}

bool white(const std::uint8_t* p) { return p[0] > 150 && p[1] > 150 && p[2] > 150; }

// Where the ink of the upper and of the lower half of a glyph lies (mean x) in columns x0..x1.
std::pair<Ink, Ink> inkHalves(const Image& image, int x0, int x1) {
  int top = image.height, bottom = -1;
  for (int y = kHeight / 2; y < image.height; ++y)
    for (int x = x0; x < x1; ++x)
      if (white(image.at(x, y))) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  Ink upper, lower;
  const int middle = (top + bottom) / 2;
  for (int y = top; y <= bottom; ++y)
    for (int x = x0; x < x1; ++x)
      if (white(image.at(x, y))) {
        Ink& half = y < middle ? upper : lower;
        half.x += x;
        ++half.count;
      }
  if (upper.count > 0) upper.x /= upper.count;
  if (lower.count > 0) lower.x /= lower.count;
  return {upper, lower};
}

class Handedness : public ::testing::Test {
 protected:
  void SetUp() override {
    game.platform.screen().width = kWidth;
    game.platform.screen().height = kHeight;
    installPhysics(game.engine);
    game.engine.registerScene("handed", buildHandedScene);
    ASSERT_TRUE(game.engine.loadScene("handed"));
    game.frames(2);
    image = game.shot("handed.png");
  }
  OffscreenGame game;
  Image image;
};

TEST_F(Handedness, ThePlayersLeftIsOnTheLeftOfThePicture) {
  const glm::vec2 red = centroid(image, [](const std::uint8_t* p) { return p[0] > 200 && p[1] < 60 && p[2] < 60; });
  const glm::vec2 blue = centroid(image, [](const std::uint8_t* p) { return p[2] > 200 && p[0] < 60 && p[1] < 60; });
  ASSERT_GE(red.x, 0.0f) << "the red box is drawn";
  ASSERT_GE(blue.x, 0.0f) << "the blue box is drawn";
  EXPECT_LT(red.x, kWidth / 2.0f) << "+x, the player's left, is drawn on the left";
  EXPECT_GT(blue.x, kWidth / 2.0f);
  EXPECT_LT(red.y, kHeight / 2.0f) << "+y is up";
}

TEST_F(Handedness, ASurfaceFacingTheCameraIsDrawnNotCulled) {
  const glm::vec3 middle = test::meanColour(image, 315, 110, 325, 126);
  EXPECT_GT(middle.g, 200.0f);
  EXPECT_LT(middle.r, 60.0f);
}

TEST_F(Handedness, TextReadsTheRightWayRound) {
  // An "L": the stroke of its upper half is at its left, its foot reaches out to the right.
  const auto [flatUpper, flatLower] = inkHalves(image, 160, kWidth / 2);
  const auto [turnedUpper, turnedLower] = inkHalves(image, kWidth / 2, 480);
  ASSERT_GT(flatUpper.count, 20) << "the flat text is drawn, on the left (+x)";
  ASSERT_GT(turnedUpper.count, 20) << "the text turned to the camera is drawn, on the right";
  EXPECT_LT(flatUpper.x + 3.0, flatLower.x) << "the flat text is not mirror-written";
  EXPECT_LT(turnedUpper.x + 3.0, turnedLower.x) << "the text turned to the camera is not mirror-written";
}

TEST_F(Handedness, ATapOnWhatIsDrawnHitsIt) {
  const glm::vec2 red = centroid(image, [](const std::uint8_t* p) { return p[0] > 200 && p[1] < 60 && p[2] < 60; });
  ASSERT_GE(red.x, 0.0f);
  Scene& scene = game.engine.currentScene();
  const Camera& camera = *Camera::main(scene);
  const auto hit = raycastFromCamera(*PhysicsWorld::of(scene), camera, red / glm::vec2(kWidth, kHeight), 1000.0f);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->object, scene.find("Left"));
}

}  // namespace
}  // namespace rb
