#include "platform/render/Visibility.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderList.h"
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

namespace {

// A camera as this pass sees it, worked out once for all renderers.
struct CameraView {
  const Camera* camera;
  glm::vec3 eye;
  FrustumPlanes frustum;
};

bool seenByAny(const Renderer& r, const std::vector<CameraView>& cameras, float maxDistance) {
  BoundingSphere bounds;
  if (!r.isShown() || !r.worldBounds(bounds)) return false;
  const int layer = r.gameObject().layer();
  for (const CameraView& view : cameras) {
    if (!view.camera->drawsLayer(layer)) continue;
    if (glm::length(bounds.centre - view.eye) - bounds.radius <= maxDistance && view.frustum.reaches(bounds.centre, bounds.radius))
      return true;
  }
  return false;
}

}  // namespace

int updateVisibility(Scene& scene, float screenAspect, float maxDistance) {
  std::vector<CameraView> cameras;
  for (Camera* camera : Camera::allEnabled(scene)) {
    if (screenAspect > 0.0f) camera->aspect = screenAspect;
    cameras.push_back({camera, camera->gameObject().worldPosition(), camera->frustum()});
  }
  RenderList& list = RenderList::of(scene);
  // A copy: a visibility hook may switch renderers on or off. When one does, the pass goes on
  // with the list as it is now, from the renderer it had reached, so a renderer switched on
  // further down the scene is judged in this same pass.
  std::vector<RenderList::Entry> pending = list.entries();
  int visible = 0;
  for (std::size_t next = 0; next < pending.size();) {
    Renderer& r = *pending[next++].renderer;
    const std::uint64_t version = list.version();
    const bool sees = seenByAny(r, cameras, maxDistance);
    r.setVisible(sees);
    if (sees) ++visible;
    if (list.version() != version) {
      pending = list.entriesAfter(r);
      next = 0;
    }
  }
  return visible;
}

}  // namespace rb
