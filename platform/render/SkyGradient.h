#pragma once
// The sky's colour along the view ray's height, worked out once per sky instead of per pixel:
// the gradient from the ground through the horizon to the zenith, and how much of it the haze
// near the horizon leaves (the rest is the fog colour). Intensity and fog colour stay out of it,
// since they change from frame to frame. A row of texels holds it, spaced by the square
// root of the height so the steep rise just above the horizon gets as many texels as the rest.
#include <glm/glm.hpp>
#include <vector>

namespace rb {

struct SkyMaterial;

// The sky at a height is intensity * (color + clear * sun) + (1 - clear) * fog.
struct SkyGradientTexel {
  glm::vec3 color;  // the gradient times `clear`
  float clear;      // the share the haze leaves of the gradient and the sun's light
};

// The colour for a ray of height `y` (the y of the normalized ray, -1 to 1).
SkyGradientTexel skyGradientAt(const SkyMaterial& sky, float haze, float y);
// The texel coordinate (0 to 1) of a ray height, and back.
float skyGradientCoordinate(float y);
float skyGradientHeight(float coordinate);
// `size` texels from coordinate 0 to 1, texel i sampled at its centre (i + 0.5) / size.
std::vector<SkyGradientTexel> skyGradientRow(const SkyMaterial& sky, float haze, int size);

}  // namespace rb
