// A mesh too large for one bounding sphere (a course, the scenery) is drawn in chunks: the
// shadow pass leaves out those outside the shadow box and the view those outside the frustum,
// and what is inside still casts its shadow, receives the shadows on it and shows.
#include <gtest/gtest.h>

#include <string>

#include "Offscreen.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Geometry.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

namespace rb {
namespace {

using test::blackStage;
using test::OffscreenGame;
using test::sunlitStage;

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

// A 320x180 frame of a scene, and how much darker it is with a shadow than without.
class GlShadowChunks : public ::testing::Test {
 protected:
  void SetUp() override {
    game.platform.screen().width = 320;
    game.platform.screen().height = 180;
  }
  // Draws the scene, then again with `caster` casting no shadow: how much brighter that is.
  double shadeOf(const std::string& scene, Engine::SceneBuilder build, const char* caster) {
    game.engine.registerScene(scene, std::move(build));
    if (!game.engine.loadScene(scene)) {
      ADD_FAILURE() << "the scene " << scene << " does not load";
      return 0.0;
    }
    game.frames(2);
    const double shadowed = game.brightness();
    game.engine.currentScene().find(caster)->getComponent<MeshRenderer>()->castShadows = false;
    return game.brightness() - shadowed;
  }
  // The shadow stage with a wall before the camera and one caster at `at`: how much the caster
  // darkens the frame.
  double shadeOnWall(const std::string& scene, glm::vec3 at, MeshRef caster) {
    return shadeOf(scene, [at, caster](Scene& s) {
      sunlitStage(s);
      GameObject& wall = s.createObject("Wall");
      wall.transform().position = {0.0f, 0.0f, -80.0f};
      wall.addComponent<MeshRenderer>(geometry::box({200.0f, 120.0f, 2.0f}), Material{});
      GameObject& object = s.createObject("Caster");
      object.transform().position = at;
      object.addComponent<MeshRenderer>(caster, Material{});
    }, "Caster");
  }
  OffscreenGame game;
};

TEST_F(GlShadowChunks, TheChunkOfAGiantMeshInsideTheShadowBoxStillCastsItsShadow) {
  // 41 blocks over 40 km: most of the row lies far outside any shadow box, the middle block
  // stands between the sun and the wall.
  EXPECT_GT(shadeOnWall("row", {0.0f, 0.0f, -50.0f}, blockRow(41, 1000.0f)), 0.5) << "the middle block's shadow";
}

// A mountain range far off towards the sun, beyond the near side of any shadow box: its shadow
// still falls on what the box holds.
TEST_F(GlShadowChunks, AGiantMeshBetweenTheSunAndTheShadowBoxStillCastsItsShadow) {
  // Over 40 km long and 4 km high, 9 km behind the camera, where the sun comes from.
  EXPECT_GT(shadeOnWall("range", {0.0f, 0.0f, 9000.0f}, blockRow(41, 1000.0f, {1000.0f, 4000.0f, 10.0f})), 0.5)
      << "the range's shadow";
}

// The far chunks of a giant mesh are drawn without the shadow lookups: the chunk inside the
// shadow box still receives the shadow that falls on it.
TEST_F(GlShadowChunks, TheChunkOfAGiantMeshInsideTheShadowBoxStillReceivesItsShadow) {
  const double shade = shadeOf("walls", [](Scene& scene) {
    sunlitStage(scene);
    // 41 walls over 40 km in one mesh, the middle one behind the box.
    GameObject& walls = scene.createObject("Walls");
    walls.transform().position = {0.0f, 0.0f, -80.0f};
    walls.addComponent<MeshRenderer>(blockRow(41, 1000.0f, {200.0f, 120.0f, 2.0f}), Material{});
    GameObject& box = scene.createObject("Box");
    box.transform().position = {0.0f, 0.0f, -50.0f};
    box.addComponent<MeshRenderer>(geometry::box({12.0f, 12.0f, 12.0f}), Material{});
  }, "Box");
  EXPECT_GT(shade, 0.5) << "the box's shadow is on the middle wall";
}

// Blocks of one giant mesh, 1 km apart, seen from beside one block far from the mesh's centre:
// the block ahead shows at the frame's left edge, though the mesh's centre is 15 km away.
TEST_F(GlShadowChunks, TheViewStillDrawsTheChunkItSeesOfAGiantMesh) {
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
