#include "content/course/CourseLight.h"

#include <algorithm>
#include <memory>

#include "platform/render/RenderSettings.h"
#include "platform/render/SkyMaterial.h"

namespace rb {

namespace {

void applySky(const CourseLook& look, RenderSettings& settings) {
  if (!look.skyTop && !look.skyHorizon && !look.sunColor) return;
  // The scene's own copy: sky materials are shared by pointer, and another scene's sky must not
  // turn into this course's.
  auto sky = settings.skybox ? std::make_shared<SkyMaterial>(*settings.skybox) : std::make_shared<SkyMaterial>();
  if (look.skyTop) sky->zenithColor = *look.skyTop;
  if (look.skyHorizon) sky->horizonColor = *look.skyHorizon;
  if (look.sunColor) sky->sunColor = *look.sunColor;
  settings.skybox = std::move(sky);
}

void applyFog(const CourseLook& look, RenderSettings& settings) {
  if (look.fogColor) settings.fogColor = *look.fogColor;
  if (look.fogStart) settings.fogStartDistance = *look.fogStart;
  if (look.fogEnd) settings.fogEndDistance = *look.fogEnd;
  // A start given alone may lie past the scene's end: the fog then begins and ends there.
  settings.fogEndDistance = std::max(settings.fogEndDistance, settings.fogStartDistance);
}

// The course names the light from the sky above; the horizon's and the ground's keep their share
// of it, channel by channel, so a warm evening sky warms the whole hemisphere.
void applyAmbient(const CourseLook& look, RenderSettings& settings) {
  if (!look.ambient) return;
  const glm::vec3 share = *look.ambient / glm::max(settings.ambientSkyColor, glm::vec3(1e-3f));
  settings.ambientSkyColor = *look.ambient;
  settings.ambientEquatorColor *= share;
  settings.ambientGroundColor *= share;
}

void applySun(const CourseLook& look, RenderSettings& settings) {
  if (look.sunDirection) settings.defaultSunDirection = glm::normalize(*look.sunDirection);
  if (look.sunColor) settings.defaultSunColor = *look.sunColor;
}

}  // namespace

void applyCourseLight(const CourseLook& look, RenderSettings& settings) {
  applySky(look, settings);
  applyFog(look, settings);
  applyAmbient(look, settings);
  applySun(look, settings);
}

}  // namespace rb
