// The sky's gradient row: read back as the renderer reads it (linear between texel centres,
// spaced by the square root of the height), it is the sky worked out per ray to within what a
// screen shows, from straight down through the horizon's steep rise to straight up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/render/SkyGradient.h"
#include "platform/render/SkyMaterial.h"

namespace rb {
namespace {

glm::vec3 exactSky(const SkyMaterial& sky, glm::vec3 fog, float haze, float y) {
  const glm::vec3 gradient = y > 0.0f ? glm::mix(sky.horizonColor, sky.zenithColor, std::pow(y, 0.55f))
                                      : glm::mix(sky.horizonColor, sky.groundColor, std::pow(std::min(-y * 4.0f, 1.0f), 0.7f));
  const float edge = std::clamp(std::abs(y) / 0.22f, 0.0f, 1.0f);
  const float hazeShare = (1.0f - edge * edge * (3.0f - 2.0f * edge)) * haze;
  return glm::mix(gradient * sky.intensity, fog, hazeShare);
}

glm::vec3 sampledSky(const std::vector<SkyGradientTexel>& row, const SkyMaterial& sky, glm::vec3 fog, float y) {
  const float at = skyGradientCoordinate(y) * static_cast<float>(row.size()) - 0.5f;
  const int i = std::clamp(static_cast<int>(std::floor(at)), 0, static_cast<int>(row.size()) - 1);
  const int j = std::min(i + 1, static_cast<int>(row.size()) - 1);
  const float f = std::clamp(at - static_cast<float>(i), 0.0f, 1.0f);
  const glm::vec3 color = glm::mix(row[static_cast<std::size_t>(i)].color, row[static_cast<std::size_t>(j)].color, f);
  const float clear = glm::mix(row[static_cast<std::size_t>(i)].clear, row[static_cast<std::size_t>(j)].clear, f);
  return color * sky.intensity + fog * (1.0f - clear);
}

TEST(SkyGradient, TheRowReadsBackAsTheSkyOfEveryRayHeight) {
  SkyMaterial sky;
  sky.intensity = 1.3f;
  const glm::vec3 fog{0.6f, 0.7f, 0.8f};
  for (float haze : {0.0f, 0.65f}) {
    const std::vector<SkyGradientTexel> row = skyGradientRow(sky, haze, 512);
    float worst = 0.0f;
    for (int k = 0; k <= 4000; ++k) {
      const float y = -1.0f + 2.0f * static_cast<float>(k) / 4000.0f;
      const glm::vec3 d = glm::abs(sampledSky(row, sky, fog, y) - exactSky(sky, fog, haze, y));
      worst = std::max({worst, d.r, d.g, d.b});
    }
    EXPECT_LT(worst, 1.0f / 255.0f) << "haze " << haze;
  }
}

TEST(SkyGradient, CoordinatesAndHeightsAreInverse) {
  for (float y : {-1.0f, -0.3f, -0.001f, 0.0f, 0.0004f, 0.25f, 1.0f})
    EXPECT_NEAR(skyGradientHeight(skyGradientCoordinate(y)), y, 1e-5f) << y;
  EXPECT_FLOAT_EQ(skyGradientCoordinate(0.0f), 0.5f);
}

}  // namespace
}  // namespace rb
