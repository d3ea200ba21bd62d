// Which spheres the shadow map can shade: a surface is drawn without the shadow lookups only
// when the lit shader would find every point of it beside the shadow box or beyond its far side
// (and so in full sun), and casters count while they reach into the box or stand between it and
// the sun.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/gl/GlShadowBox.h"

namespace rb {
namespace {

constexpr float kBox = 50.0f;  // the box's radius in world units

// The lit shader's rule for one point in the light's clip space: in full sun beside the box or
// beyond its far side, looked up in the map otherwise.
bool shaderLooksUp(const glm::vec3& clip) {
  const glm::vec3 p = clip * 0.5f + 0.5f;
  return !(p.x <= 0.0f || p.x >= 1.0f || p.y <= 0.0f || p.y >= 1.0f || p.z >= 1.0f);
}

// Points on the sphere's surface and inside it, in clip space (a world length is length / kBox
// across and a third of that deep).
bool anyPointLooksUp(const glm::vec3& centre, float radius) {
  for (int i = 0; i <= 8; ++i) {
    for (int j = 0; j < 16; ++j) {
      const float polar = 3.14159265f * static_cast<float>(i) / 8.0f;
      const float around = 2.0f * 3.14159265f * static_cast<float>(j) / 16.0f;
      for (float r : {radius, radius * 0.5f}) {
        const glm::vec3 world{r * std::sin(polar) * std::cos(around), r * std::sin(polar) * std::sin(around),
                              r * std::cos(polar)};
        const glm::vec3 offset{world.x / kBox, world.y / kBox, world.z / (3.0f * kBox)};
        if (shaderLooksUp(centre + offset)) return true;
      }
    }
  }
  return shaderLooksUp(centre);
}

TEST(ShadowBox, ASurfaceSkipsTheShadowLookupsOnlyWhereTheShaderWouldFindFullSun) {
  struct Case {
    glm::vec3 centre;  // in the light's clip space
    float radius;      // in world units
    bool shadowed;
  };
  const Case cases[] = {
      {{0.0f, 0.0f, 0.0f}, 1.0f, true},      // in the middle of the box
      {{1.5f, 0.0f, 0.0f}, 10.0f, false},    // beside it: 10 units are 0.2 across
      {{1.5f, 0.0f, 0.0f}, 30.0f, true},     // and a larger one reaching in
      {{0.0f, -1.3f, 0.0f}, 10.0f, false},   // below it
      {{-1.1f, 1.1f, 0.0f}, 10.0f, true},    // off a corner, reaching in across both edges
      {{0.0f, 0.0f, 1.2f}, 10.0f, false},    // beyond the far side: 10 units are 0.067 deep
      {{0.0f, 0.0f, 1.05f}, 10.0f, true},    // reaching back into it
      {{0.0f, 0.0f, -3.0f}, 10.0f, true},    // between the box and the sun: still looked up
      {{1.0f, 0.0f, 0.0f}, 0.0f, false},     // a point on the box's side
  };
  for (const Case& c : cases) {
    const glm::vec4 clip{c.centre, 1.0f};
    EXPECT_EQ(mayBeShadowed(clip, c.radius, kBox), c.shadowed)
        << "centre " << c.centre.x << " " << c.centre.y << " " << c.centre.z << " radius " << c.radius;
    // Whatever the shader would look up must be drawn with the lookups.
    if (anyPointLooksUp(c.centre, c.radius)) {
      EXPECT_TRUE(mayBeShadowed(clip, c.radius, kBox));
    }
  }
}

TEST(ShadowBox, ACasterCountsWhileItReachesIntoTheBox) {
  EXPECT_TRUE(reachesShadowBox({0.9f, 0.0f, 0.0f, 1.0f}, 1.0f, kBox));
  EXPECT_TRUE(reachesShadowBox({1.1f, 0.0f, 0.0f, 1.0f}, 10.0f, kBox));
  EXPECT_FALSE(reachesShadowBox({1.3f, 0.0f, 0.0f, 1.0f}, 10.0f, kBox));
  EXPECT_TRUE(reachesShadowBox({0.0f, 0.0f, -3.0f, 1.0f}, 10.0f, kBox)) << "between the sun and the box, it shades it";
  EXPECT_TRUE(reachesShadowBox({0.0f, 0.0f, 1.04f, 1.0f}, 10.0f, kBox)) << "reaching back from beyond the far side";
  EXPECT_FALSE(reachesShadowBox({0.0f, 0.0f, 1.2f, 1.0f}, 10.0f, kBox)) << "beyond the far side";
}

}  // namespace
}  // namespace rb
