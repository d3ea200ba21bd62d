#include "platform/render/Visibility.h"

#include <vector>

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace rb {

int updateVisibility(Scene& scene, float screenAspect, float maxDistance) {
  Camera* camera = Camera::main(scene);
  if (camera != nullptr && screenAspect > 0.0f) camera->aspect = screenAspect;
  const glm::vec3 eye = camera != nullptr ? camera->gameObject().worldPosition() : glm::vec3(0.0f);
  // Collected first: a visibility hook may switch objects on or off.
  std::vector<Renderer*> renderers;
  scene.forEachObject([&](GameObject& object) {
    for (const auto& c : object.components())
      if (auto* r = dynamic_cast<Renderer*>(c.get())) renderers.push_back(r);
  });
  int visible = 0;
  for (Renderer* r : renderers) {
    BoundingSphere bounds;
    bool sees = camera != nullptr && r->isShown() && r->worldBounds(bounds) &&
                glm::length(bounds.centre - eye) - bounds.radius <= maxDistance &&
                camera->seesSphere(bounds.centre, bounds.radius);
    r->setVisible(sees);
    if (sees) ++visible;
  }
  return visible;
}

}  // namespace rb
