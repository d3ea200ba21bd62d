// Static scenery merged at scene start: the batches draw the same triangles in the same place,
// one per material, and the pieces they replace are off with their colliders untouched.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "IntroFixture.h"
#include "effects/StaticCombine.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Geometry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/StaticBatch.h"

namespace rb::test {
namespace {

struct Box3 {
  glm::vec3 lo{1e30f}, hi{-1e30f};
  void add(const glm::vec3& p) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
};

// World-space bounds and triangle count of renderers (the originals keep their meshes and
// transforms when switched off, so they can be measured after the merge).
struct Drawn {
  Box3 bounds;
  std::size_t triangles = 0;
};
Drawn drawn(const std::vector<MeshRenderer*>& renderers) {
  Drawn out;
  for (const MeshRenderer* r : renderers) {
    const glm::mat4 world = r->gameObject().worldMatrix();
    for (const glm::vec3& p : r->mesh->positions) out.bounds.add(glm::vec3(world * glm::vec4(p, 1.0f)));
    out.triangles += r->mesh->triangleCount();
  }
  return out;
}

void expectNear(const glm::vec3& a, const glm::vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

class StaticCombineTest : public ::testing::Test, public IntroFixture {
 protected:
  StaticCombineTest() {
    scene("scenery", [](Scene& s) {
      s.createObject("Camera").addComponent<Camera>();
      GameObject& scenery = s.createObject("Scenery");
      scenery.transform().position = {10.0f, 0.0f, -300.0f};  // batches still land where the pieces were
      Material stone;
      stone.texture = "rock";
      Material redStone = stone;
      redStone.color = {0.8f, 0.2f, 0.2f, 1.0f};  // differs only in colour: same batch
      Material glass;
      glass.alpha = 0.5f;
      int k = 0;
      for (const Material* m : {&stone, &redStone, &glass, &stone}) {
        GameObject& piece = scenery.createChild("Piece" + std::to_string(k));
        piece.transform().position = {40.0f * static_cast<float>(k), 5.0f * static_cast<float>(k), -20.0f};
        piece.transform().rotation = glm::angleAxis(glm::radians(30.0f * static_cast<float>(k)), glm::vec3(0, 1, 0));
        piece.transform().scale = glm::vec3(1.0f + 0.5f * static_cast<float>(k));
        piece.addComponent<MeshRenderer>(geometry::rock(10.0f, static_cast<std::uint32_t>(k)), *m).isStatic = true;
        piece.addComponent<BoxCollider>();
        ++k;
      }
      GameObject& mirrored = scenery.createChild("Mirrored");
      mirrored.transform().scale = {-1.0f, 1.0f, 1.0f};
      mirrored.addComponent<MeshRenderer>(geometry::box({5, 5, 5}), stone).isStatic = true;
      GameObject& moving = scenery.createChild("Moving");
      moving.addComponent<MeshRenderer>(geometry::box({5, 5, 5}), stone);  // not static: left alone
      scenery.addComponent<StaticCombine>();
    });
  }
};

TEST_F(StaticCombineTest, BatchesDrawTheSameTrianglesAndTheOriginalsGoOff) {
  load("scenery");
  GameObject& scenery = object("Scenery");
  std::vector<MeshRenderer*> originals;
  for (const char* name : {"Piece0", "Piece1", "Piece2", "Piece3", "Mirrored"})
    originals.push_back(scenery.findChild(name)->getComponent<MeshRenderer>());
  const Drawn before = drawn(originals);

  auto* combine = scenery.getComponent<StaticCombine>();
  EXPECT_EQ(combine->mergedCount(), 5u);
  EXPECT_EQ(combine->batchCount(), 2u) << "the stones (any colour) and the glass";
  GameObject* batches = scenery.findChild("StaticBatches");
  ASSERT_NE(batches, nullptr);
  std::vector<MeshRenderer*> merged;
  batches->getComponentsInChildren(merged);
  ASSERT_EQ(merged.size(), 2u);
  const Drawn after = drawn(merged);
  EXPECT_EQ(after.triangles, before.triangles);
  expectNear(after.bounds.lo, before.bounds.lo);
  expectNear(after.bounds.hi, before.bounds.hi);

  for (MeshRenderer* r : originals) EXPECT_FALSE(r->enabled()) << r->gameObject().name();
  for (MeshRenderer* r : merged) EXPECT_TRUE(r->isShown());
  EXPECT_TRUE(scenery.findChild("Moving")->getComponent<MeshRenderer>()->enabled());
  for (const char* name : {"Piece0", "Piece1", "Piece2", "Piece3"})
    EXPECT_TRUE(scenery.findChild(name)->getComponent<BoxCollider>()->enabled()) << name;
  // The colour went into the vertices: the red stone's vertices are red in the batch.
  bool red = false;
  for (const glm::vec4& c : merged[0]->mesh->colors) red = red || (c.r > 0.5f && c.g < 0.3f);
  EXPECT_TRUE(red);
  EXPECT_EQ(merged[0]->material.color, glm::vec4(1.0f));
  EXPECT_FLOAT_EQ(merged[1]->material.alpha, 0.5f);
  // The batches are seen by the camera the pieces were in front of.
  frames(1);
  EXPECT_TRUE(merged[0]->isVisible());
}

TEST_F(StaticCombineTest, MirroredPiecesKeepTheirFacesOutward) {
  load("scenery");
  // A box mirrored in x, merged: each triangle's winding still faces away from the box centre.
  GameObject& holder = current().createObject("Probe");
  auto& r = holder.addComponent<MeshRenderer>(geometry::box({5, 5, 5}), Material{});
  r.isStatic = true;
  holder.transform().scale = {-1.0f, 1.0f, 1.0f};
  const StaticBatchResult result = combineStatic(holder);
  ASSERT_EQ(result.batches.size(), 1u);
  const Mesh& m = *result.batches[0]->mesh;
  for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const glm::vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
    const glm::vec3 normal = glm::cross(b - a, c - a);
    EXPECT_GT(glm::dot(normal, (a + b + c) / 3.0f), 0.0f) << "triangle " << t / 3;
  }
  // Merging again finds nothing more to merge.
  EXPECT_EQ(combineStatic(holder).merged, 0u);
}

}  // namespace
}  // namespace rb::test
