#include "platform/gl/GlView.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"

namespace rb {

namespace {

glm::vec4 fogParams(const RenderSettings& s, float drawDistance) {
  if (!s.fog) return glm::vec4(0.0f);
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
  const glm::mat4 cameraWorld = camera.gameObject().worldMatrix();
  v.eye = glm::vec3(cameraWorld[3]);
  v.forward = -glm::normalize(glm::vec3(cameraWorld[2]));
  v.right = camera.screenRight();
  v.up = glm::normalize(glm::vec3(cameraWorld[1]));
  v.fog = worldView ? fogParams(settings, v.farClip) : glm::vec4(0.0f);
  v.sun = sunOf(Light::main(camera.gameObject().scene()), settings, worldView, preset);
  v.shadowRadius = preset.shadowDistance * 0.6f;
  v.shadowCentre = v.eye + v.forward * (preset.shadowDistance * 0.4f);
  return v;
}

}  // namespace rb
