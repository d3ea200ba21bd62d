/*
 * Samples the sky by height into a row of texels, blending the gradient first and then taking out
 * the share that haze covers. The coordinate and height functions are inverses, so a lookup finds
 * the height its texel was made for.
 */
#include "platform/render/SkyGradient.h"

#include <algorithm>
#include <cmath>

#include "platform/render/SkyMaterial.h"

namespace rb {

namespace {

float smoothstep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

SkyGradientTexel skyGradientAt(const SkyMaterial& sky, float haze, float y) {
  // Below the horizon the ground colour is reached in full at y = -0.25.
  const glm::vec3 gradient =
      y > 0.0f ? glm::mix(sky.horizonColor, sky.zenithColor, std::pow(y, 0.55f))
               : glm::mix(sky.horizonColor, sky.groundColor, std::pow(std::min(-y * 4.0f, 1.0f), 0.7f));
  // Haze is strongest at the horizon and gone once the height reaches 0.22 either way.
  const float hazeShare = (1.0f - smoothstep(0.0f, 0.22f, std::abs(y))) * haze;
  const float clear = 1.0f - hazeShare;
  return {gradient * clear, clear};
}

// A height of 0.25 has root 0.5 and lands at 0.75; skyGradientHeight turns that back into 0.25.
float skyGradientCoordinate(float y) {
  const float root = std::sqrt(std::min(std::abs(y), 1.0f));
  return 0.5f + 0.5f * (y < 0.0f ? -root : root);
}

float skyGradientHeight(float coordinate) {
  const float s = coordinate * 2.0f - 1.0f;
  return s < 0.0f ? -s * s : s * s;
}

std::vector<SkyGradientTexel> skyGradientRow(const SkyMaterial& sky, float haze, int size) {
  std::vector<SkyGradientTexel> row;
  row.reserve(static_cast<std::size_t>(std::max(size, 0)));
  for (int i = 0; i < size; ++i) {
    const float coordinate = (static_cast<float>(i) + 0.5f) / static_cast<float>(size);
    row.push_back(skyGradientAt(sky, haze, skyGradientHeight(coordinate)));
  }
  return row;
}

}  // namespace rb
