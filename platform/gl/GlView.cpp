/*
 * Gathers what the passes need to know of one camera into a GlView. The settings, the quality
 * preset and the scene's main light are resolved here into plain values, with defaults where there
 * is no light. The shadow box is placed last, since its grid turns with the sun's direction.
 */
#include "platform/gl/GlView.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"

namespace rb {

namespace {

glm::vec4 fogParams(const RenderSettings& s, float drawDistance) {
  if (!s.fog) return glm::vec4(0.0f);
  // Full fog is reached before the draw distance cuts the scene off, and the start stays below the
  // end: at a draw distance of 200, a fog of 250 to 300 becomes 171 to 190.
  const float end = std::min(s.fogEndDistance, drawDistance * 0.95f);
  const float start = std::min(s.fogStartDistance, end * 0.9f);
  return {static_cast<float>(s.fogMode) + 1.0f, start, end, s.fogDensity};
}

GlSun sunOf(const Light* light, const RenderSettings& settings, bool worldView, const QualityPreset& preset) {
  GlSun sun;
  sun.direction = light ? light->direction() : glm::normalize(settings.defaultSunDirection);
  sun.color = light ? light->color * light->intensity : settings.defaultSunColor * settings.defaultSunIntensity;
  sun.shadows = worldView && (light ? light->shadows != ShadowMode::None : settings.defaultSunShadows) &&
                preset.shadowMapSize > 0;
  sun.hardShadows = light && light->shadows == ShadowMode::Hard;
  sun.shadowStrength = light ? light->shadowStrength : 0.75f;
  return sun;
}

}  // namespace

glm::mat4 lightRotation(const glm::vec3& lightDirection) {
  // A light close to vertical is nearly parallel to the y axis, which would leave lookAt without a
  // usable sideways axis.
  const glm::vec3 up = std::abs(lightDirection.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  return glm::lookAt(glm::vec3(0.0f), lightDirection, up);
}

glm::vec3 shadowGridPoint(const glm::vec3& world, const glm::mat4& rotation, float boxRadius) {
  const float step = 2.0f * boxRadius / kShadowBoxSteps;
  // With a radius of 40 a step is 5, so a coordinate of 12 rounds from 2.4 steps to 2 and lands on
  // 10.
  return glm::round(glm::vec3(rotation * glm::vec4(world, 1.0f)) / step) * step;
}

GlView GlView::of(Camera& camera, bool worldView, const QualityPreset& preset, const RenderSettings& settings,
                  float aspect) {
  GlView v;
  v.camera = &camera;
  v.worldView = worldView;
  v.aspect = aspect;
  v.view = camera.view();
  v.farClip = std::min(camera.farClip, preset.drawDistance);
  v.projection = camera.projection(v.farClip);
  v.viewProj = v.projection * v.view;
  v.cameraFrustum = camera.frustum();
  const glm::mat4 cameraWorld = camera.gameObject().worldMatrix();
  v.eye = glm::vec3(cameraWorld[3]);
  v.forward = -glm::normalize(glm::vec3(cameraWorld[2]));
  v.right = camera.screenRight();
  v.up = glm::normalize(glm::vec3(cameraWorld[1]));
  v.fog = worldView ? fogParams(settings, v.farClip) : glm::vec4(0.0f);
  v.sun = sunOf(Light::main(camera.gameObject().scene()), settings, worldView, preset);
  // At a shadowDistance of 100 the centre lies 40 ahead and the radius is 60, reaching from 20
  // behind the eye to 100 in front.
  v.shadowRadius = preset.shadowDistance * 0.6f;
  v.shadowCentre = v.eye + v.forward * (preset.shadowDistance * 0.4f);
  if (v.sun.shadows) {
    const glm::mat4 rotation = lightRotation(v.sun.direction);
    // The transpose undoes a pure rotation, taking the grid point back to the world.
    v.shadowCentre = glm::vec3(glm::transpose(rotation) * glm::vec4(shadowGridPoint(v.shadowCentre, rotation, v.shadowRadius), 0.0f));
  }
  return v;
}

}  // namespace rb
