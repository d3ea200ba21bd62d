#include "platform/render/Visibility.h"

#include <vector>

#include "platform/core/Scene.h"
#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"

namespace rb {

float visibleDistance(const RenderSettings& settings, const QualityPreset& preset) {
  float fogged = preset.drawDistance;
  if (settings.fog) {
    constexpr float kLastShade = 5.54f;  // ln 255: the fog factor of the last visible shade
    switch (settings.fogMode) {
      case FogMode::Linear: fogged = settings.fogEndDistance; break;
      case FogMode::Exponential: fogged = kLastShade / std::max(settings.fogDensity, 1e-9f); break;
      case FogMode::ExponentialSquared: fogged = std::sqrt(kLastShade) / std::max(settings.fogDensity, 1e-9f); break;
    }
  }
  return std::min(preset.drawDistance, fogged);
}

int updateVisibility(Scene& scene, float screenAspect, float maxDistance) {
  const std::vector<Camera*> cameras = Camera::allEnabled(scene);
  for (Camera* camera : cameras)
    if (screenAspect > 0.0f) camera->aspect = screenAspect;
  // Collected first: a visibility hook may switch objects on or off.
  std::vector<Renderer*> renderers;
  scene.forEachObject([&](GameObject& object) {
    for (const auto& c : object.components())
      if (auto* r = dynamic_cast<Renderer*>(c.get())) renderers.push_back(r);
  });
  int visible = 0;
  for (Renderer* r : renderers) {
    BoundingSphere bounds;
    bool sees = false;
    if (r->isShown() && r->worldBounds(bounds)) {
      const int layer = r->gameObject().layer();
      for (const Camera* camera : cameras) {
        if (!camera->drawsLayer(layer)) continue;
        const glm::vec3 eye = camera->gameObject().worldPosition();
        if (glm::length(bounds.centre - eye) - bounds.radius <= maxDistance && camera->seesSphere(bounds.centre, bounds.radius)) {
          sees = true;
          break;
        }
      }
    }
    r->setVisible(sees);
    if (sees) ++visible;
  }
  return visible;
}

}  // namespace rb
