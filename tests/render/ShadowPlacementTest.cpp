// Where the shadow box lies in its wrapped map: a point of the world is drawn into, and looked up
// at, the same texel and depth whichever box of one map range holds it, the lit shader's lookup
// finds it where the caster pass drew it, and every range of depth holds the box's.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/gl/GlShadowPlacement.h"

namespace rb {
namespace {

constexpr float kRadius = 100.0f;
constexpr int kSize = 1024;
constexpr float kStep = 2.0f * kRadius / 16.0f;
const glm::vec3 kSun = glm::normalize(glm::vec3(0.3f, -1.0f, 0.2f));

// Where the lit shader looks a point up: the map's 0..1 coordinates and depth.
glm::vec3 lookedUp(const ShadowPlacement& p, const glm::vec3& world) {
  const glm::vec3 box = glm::vec3(p.box * glm::vec4(world, 1.0f)) * 0.5f + 0.5f;
  const glm::vec2 uv = glm::vec2(box) + glm::vec2(p.lookup);
  return {uv - glm::floor(uv), box.z * p.lookup.z + p.lookup.w};
}

// Where the caster pass draws it, from the piece of the whole box that holds its texel.
bool drawnAt(const ShadowPlacement& p, const glm::vec3& world, glm::vec3& out) {
  for (const ShadowMapPiece& piece : p.piecesOf(p.boxOnPlane())) {
    const glm::vec3 at = glm::vec3(piece.draw * glm::vec4(world, 1.0f)) * 0.5f + 0.5f;
    const glm::vec2 texel = glm::vec2(at) * static_cast<float>(kSize);
    if (texel.x >= static_cast<float>(piece.texels.x0) && texel.x < static_cast<float>(piece.texels.x1) &&
        texel.y >= static_cast<float>(piece.texels.y0) && texel.y < static_cast<float>(piece.texels.y1)) {
      out = at;
      return true;
    }
  }
  return false;
}

TEST(ShadowPlacement, APointIsDrawnAndLookedUpAtOneTexelAndDepthInEveryBoxThatHoldsIt) {
  // Less than a box's radius apart however they are added: each point is inside every box.
  const glm::vec3 points[] = {{0, 0, 0}, {21, 5, -30}, {-33, -10, 18}, {12, 35, 8}};
  const glm::vec3 moves[] = {{kStep, 0, 0}, {0, 0, -3 * kStep}, {-3 * kStep, 0, 2 * kStep}, {0, 0.5f * kStep, 0}};
  const ShadowPlacement first = placeShadowBox(kSun, {}, kRadius, kSize);
  for (const glm::vec3& move : moves) {
    const ShadowPlacement moved = placeShadowBox(kSun, move, kRadius, kSize);
    ASSERT_TRUE(moved.sameMap(first)) << "one range of depth";
    for (const glm::vec3& point : points) {
      const glm::vec3 a = lookedUp(first, point);
      const glm::vec3 b = lookedUp(moved, point);
      EXPECT_NEAR(a.x, b.x, 1e-5f);
      EXPECT_NEAR(a.y, b.y, 1e-5f);
      EXPECT_NEAR(a.z, b.z, 1e-5f);
      glm::vec3 drawn;
      ASSERT_TRUE(drawnAt(moved, point, drawn)) << "inside the box";
      EXPECT_NEAR(drawn.x, b.x, 1e-5f);
      EXPECT_NEAR(drawn.y, b.y, 1e-5f);
      EXPECT_NEAR(drawn.z, b.z, 1e-5f);
    }
  }
}

TEST(ShadowPlacement, EveryRangeOfDepthHoldsTheWholeBox) {
  for (int i = -40; i <= 40; ++i) {
    const ShadowPlacement p = placeShadowBox(kSun, kSun * (static_cast<float>(i) * kStep), kRadius, kSize);
    EXPECT_GE(p.lookup.w, 0.0f) << "the box's side towards the sun";
    EXPECT_LE(p.lookup.w + p.lookup.z, 1.0f) << "its far side";
  }
}

TEST(ShadowPlacement, ARectangleAcrossTheMapsEdgesIsDrawnInPiecesThatCoverIt) {
  const ShadowPlacement p = placeShadowBox(kSun, {3 * kStep, 0, 0}, kRadius, kSize);
  const TexelRect box = p.boxOnPlane();
  long long area = 0;
  for (const ShadowMapPiece& piece : p.piecesOf(box)) {
    EXPECT_GE(piece.texels.x0, 0);
    EXPECT_GE(piece.texels.y0, 0);
    EXPECT_LE(piece.texels.x1, kSize);
    EXPECT_LE(piece.texels.y1, kSize);
    area += piece.texels.area();
  }
  EXPECT_EQ(area, box.area());
  EXPECT_GT(p.piecesOf(box).size(), 1u) << "a box off the grid's first tile wraps";
  const TexelRect beyond = box.shifted({kSize, 0});
  EXPECT_TRUE(p.piecesOf(beyond).empty()) << "nothing outside the box is drawn";
}

}  // namespace
}  // namespace rb
