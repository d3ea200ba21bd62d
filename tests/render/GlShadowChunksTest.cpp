// Shadows of a mesh too large for one bounding sphere (a course, the scenery): the shadow pass
// draws it in chunks and leaves out those outside the shadow box, and the part inside still
// casts its shadow.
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

// A row of small blocks in one mesh, `spacing` apart along x and centred on the origin.
MeshRef blockRow(int blocks, float spacing) {
  auto row = std::make_shared<Mesh>();
  const MeshRef block = geometry::box({8.0f, 8.0f, 8.0f});
  for (int i = 0; i < blocks; ++i) {
    const glm::vec3 at{(static_cast<float>(i) - static_cast<float>(blocks - 1) * 0.5f) * spacing, 0.0f, 0.0f};
    const auto base = static_cast<std::uint32_t>(row->positions.size());
    for (const glm::vec3& p : block->positions) row->positions.push_back(p + at);
    for (const glm::vec3& n : block->normals) row->normals.push_back(n);
    for (std::uint32_t index : block->indices) row->indices.push_back(base + index);
  }
  return row;
}

TEST(GlShadowChunks, TheChunkOfAGiantMeshInsideTheShadowBoxStillCastsItsShadow) {
  OffscreenGame game;
  game.platform.screen().width = 320;
  game.platform.screen().height = 180;
  game.engine.registerScene("row", [](Scene& scene) {
    RenderSettings& settings = RenderSettings::of(scene);
    settings.fog = false;
    settings.skybox = nullptr;
    settings.fogColor = {0.0f, 0.0f, 0.0f};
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

}  // namespace
}  // namespace rb
