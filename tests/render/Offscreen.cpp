/*
 * Prepares scenes with a known background and light, and reduces rendered images to numbers that a
 * test can compare. The stage functions change the scene they are given, so they come before the
 * frame is drawn. The measures read the finished image as four bytes a pixel with colour in the
 * first three.
 */
#include "Offscreen.h"

#include <cmath>
#include <unordered_set>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"

namespace rb::test {

double OffscreenGame::brightness() {
  const Image image = shot();
  const glm::vec3 c = meanColour(image, 0, 0, image.width, image.height);
  return c.r + c.g + c.b;
}

RenderSettings& blackStage(Scene& scene) {
  RenderSettings& settings = RenderSettings::of(scene);
  settings.fog = false;
  settings.skybox = nullptr;
  settings.fogColor = {0.0f, 0.0f, 0.0f};
  return settings;
}

void sunlitStage(Scene& scene) {
  blackStage(scene);
  scene.createObject("Camera").addComponent<Camera>();
  GameObject& sun = scene.createObject("Sun");
  // quatLookAt needs a unit direction, hence the normalize; the light heads mostly along -z, as
  // the camera looks.
  sun.transform().rotation = glm::quatLookAt(glm::normalize(glm::vec3(0.35f, -0.1f, -1.0f)), glm::vec3(0, 1, 0));
  sun.addComponent<Light>().shadowStrength = 1.0f;
}

std::size_t distinctColours(const Image& image) {
  std::unordered_set<std::uint32_t> seen;
  // Written as i + 3 < size because size - 3 would wrap round on an empty image. Dropping three
  // bits makes 8 and 15 one level (1) but keeps 7 (0) apart; the fourth byte is ignored.
  for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4)
    seen.insert((static_cast<std::uint32_t>(image.pixels[i] >> 3) << 10) | (static_cast<std::uint32_t>(image.pixels[i + 1] >> 3) << 5) |
                static_cast<std::uint32_t>(image.pixels[i + 2] >> 3));
  return seen.size();
}

glm::vec3 meanColour(const Image& image, int x0, int y0, int x1, int y1) {
  glm::dvec3 sum(0.0);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::uint8_t* p = image.at(x, y);
      sum += glm::dvec3(p[0], p[1], p[2]);
    }
  // x1 and y1 are exclusive, and the rectangle must hold at least one pixel or this divides by
  // zero.
  return glm::vec3(sum / static_cast<double>((x1 - x0) * (y1 - y0)));
}

double difference(const Image& a, const Image& b) {
  // Buffers of unequal length can't be paired byte by byte, so they score the largest possible
  // difference.
  if (a.pixels.size() != b.pixels.size()) return 255.0;
  double sum = 0.0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(static_cast<int>(a.pixels[i]) - static_cast<int>(b.pixels[i]));
  return sum / static_cast<double>(a.pixels.size());
}

}  // namespace rb::test
