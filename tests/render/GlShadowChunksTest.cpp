// A mesh too large for one bounding sphere (a course, the scenery) is drawn in chunks: the
// shadow pass leaves out those outside the shadow box and the view those outside the frustum,
// and what is inside still casts its shadow and shows.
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

// A row of blocks (small ones unless told) in one mesh, `spacing` apart along x and centred on
// the origin.
MeshRef blockRow(int blocks, float spacing, glm::vec3 size = {8.0f, 8.0f, 8.0f}) {
  auto row = std::make_shared<Mesh>();
  const MeshRef block = geometry::box(size);
  for (int i = 0; i < blocks; ++i) {
    const glm::vec3 at{(static_cast<float>(i) - static_cast<float>(blocks - 1) * 0.5f) * spacing, 0.0f, 0.0f};
    const auto base = static_cast<std::uint32_t>(row->positions.size());
    for (const glm::vec3& p : block->positions) row->positions.push_back(p + at);
    for (const glm::vec3& n : block->normals) row->normals.push_back(n);
    for (std::uint32_t index : block->indices) row->indices.push_back(base + index);
  }
  return row;
}

// No fog and no sky: the background is black.
RenderSettings& blackStage(Scene& scene) {
  RenderSettings& settings = RenderSettings::of(scene);
  settings.fog = false;
  settings.skybox = nullptr;
  settings.fogColor = {0.0f, 0.0f, 0.0f};
  return settings;
}

TEST(GlShadowChunks, TheChunkOfAGiantMeshInsideTheShadowBoxStillCastsItsShadow) {
  OffscreenGame game;
  game.platform.screen().width = 320;
  game.platform.screen().height = 180;
  game.engine.registerScene("row", [](Scene& scene) {
    blackStage(scene);
    scene.createObject("Camera").addComponent<Camera>();
    GameObject& sun = scene.createObject("Sun");
    sun.transform().rotation = glm::quatLookAt(glm::normalize(glm::vec3(0.35f, -0.1f, -1.0f)), glm::vec3(0, 1, 0));
    sun.addComponent<Light>().shadowStrength = 1.0f;
    GameObject& wall = scene.createObject("Wall");
    wall.transform().position = {0.0f, 0.0f, -80.0f};
    wall.addComponent<MeshRenderer>(geometry::box({200.0f, 120.0f, 2.0f}), Material{});
    // 41 blocks over 40 km: most of the row lies far outside any shadow box, the middle block
    // stands between the sun and the wall.
    GameObject& row = scene.createObject("Row");
    row.transform().position = {0.0f, 0.0f, -50.0f};
    row.addComponent<MeshRenderer>(blockRow(41, 1000.0f), Material{});
  });
  ASSERT_TRUE(game.engine.loadScene("row"));
  game.frames(2);
  auto brightness = [&] {
    const glm::vec3 c = test::meanColour(game.shot(), 0, 0, 320, 180);
    return c.r + c.g + c.b;
  };
  const double shadowed = brightness();
  game.engine.currentScene().find("Row")->getComponent<MeshRenderer>()->castShadows = false;
  const double unshadowed = brightness();
  EXPECT_LT(shadowed, unshadowed - 0.5) << "the middle block's shadow is on the wall";
}

// The far chunks of a giant mesh are drawn without the shadow lookups: the chunk inside the
// shadow box still receives the shadow that falls on it.
TEST(GlShadowChunks, TheChunkOfAGiantMeshInsideTheShadowBoxStillReceivesItsShadow) {
  OffscreenGame game;
  game.platform.screen().width = 320;
  game.platform.screen().height = 180;
  game.engine.registerScene("walls", [](Scene& scene) {
    blackStage(scene);
    scene.createObject("Camera").addComponent<Camera>();
    GameObject& sun = scene.createObject("Sun");
    sun.transform().rotation = glm::quatLookAt(glm::normalize(glm::vec3(0.35f, -0.1f, -1.0f)), glm::vec3(0, 1, 0));
    sun.addComponent<Light>().shadowStrength = 1.0f;
    // 41 walls over 40 km in one mesh, the middle one behind the box.
    GameObject& walls = scene.createObject("Walls");
    walls.transform().position = {0.0f, 0.0f, -80.0f};
    walls.addComponent<MeshRenderer>(blockRow(41, 1000.0f, {200.0f, 120.0f, 2.0f}), Material{});
    GameObject& box = scene.createObject("Box");
    box.transform().position = {0.0f, 0.0f, -50.0f};
    box.addComponent<MeshRenderer>(geometry::box({12.0f, 12.0f, 12.0f}), Material{});
  });
  ASSERT_TRUE(game.engine.loadScene("walls"));
  game.frames(2);
  auto brightness = [&] {
    const glm::vec3 c = test::meanColour(game.shot(), 0, 0, 320, 180);
    return c.r + c.g + c.b;
  };
  const double shadowed = brightness();
  game.engine.currentScene().find("Box")->getComponent<MeshRenderer>()->castShadows = false;
  const double unshadowed = brightness();
  EXPECT_LT(shadowed, unshadowed - 0.5) << "the box's shadow is on the middle wall";
}

// Blocks of one giant mesh, 1 km apart, seen from beside one block far from the mesh's centre:
// the block ahead shows at the frame's left edge, though the mesh's centre is 15 km away.
TEST(GlShadowChunks, TheViewStillDrawsTheChunkItSeesOfAGiantMesh) {
  OffscreenGame game;
  game.platform.screen().width = 320;
  game.platform.screen().height = 180;
  game.engine.registerScene("row", [](Scene& scene) {
    blackStage(scene).ambientIntensity = 1.0f;
    GameObject& camera = scene.createObject("Camera");
    camera.addComponent<Camera>();
    // Block 35 of 41 stands at x = 15000: the camera looks down -z at it from 60 in front,
    // shifted so it falls near the left edge of the picture (the projection mirrors x).
    camera.transform().position = {15000.0f - 22.0f, 0.0f, 10.0f};
    scene.createObject("Sun").addComponent<Light>();
    GameObject& row = scene.createObject("Row");
    row.transform().position = {0.0f, 0.0f, -50.0f};
    Material white;
    white.color = {1.0f, 1.0f, 1.0f, 1.0f};
    row.addComponent<MeshRenderer>(blockRow(41, 1000.0f), white);
  });
  ASSERT_TRUE(game.engine.loadScene("row"));
  game.frames(2);
  const Image picture = game.shot();
  const glm::vec3 left = test::meanColour(picture, 0, 0, 160, 180);
  const glm::vec3 right = test::meanColour(picture, 160, 0, 320, 180);
  EXPECT_GT(left.r + left.g + left.b, 5.0f) << "the block near the frame's edge is drawn";
  EXPECT_LT(right.r + right.g + right.b, 1.0f) << "and nothing else of the row is in view";
}

}  // namespace
}  // namespace rb
