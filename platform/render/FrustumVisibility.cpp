/*
 * Marks each mesh renderer as seen or unseen by the main camera once per update. A bounding sphere
 * is worked out in mesh space, kept by mesh address and shared by the renderers of that mesh, then
 * moved into the world for the frustum test.
 */
#include "platform/render/FrustumVisibility.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace rb {

const FrustumVisibility::Bounds& FrustumVisibility::boundsOf(const Mesh& mesh) {
  auto it = bounds_.find(&mesh);
  if (it != bounds_.end()) return it->second;
  Bounds b;
  if (!mesh.positions.empty()) {
    glm::vec3 lo = mesh.positions.front(), hi = lo;
    for (const glm::vec3& p : mesh.positions) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    b.centre = (lo + hi) * 0.5f;
    // The box centre with the distance to its farthest vertex encloses every vertex; an empty mesh
    // keeps radius 0 at the origin.
    for (const glm::vec3& p : mesh.positions) b.radius = std::max(b.radius, glm::length(p - b.centre));
  }
  return bounds_.emplace(&mesh, b).first->second;
}

void FrustumVisibility::afterUpdate(Scene& scene) {
  const Camera* camera = Camera::main(scene);
  scene.forEachObject([&](GameObject& object) {
    auto* renderer = object.getComponent<MeshRenderer>();
    if (renderer == nullptr) return;
    bool visible = false;
    if (camera != nullptr && renderer->mesh && renderer->isActiveAndEnabled()) {
      const Bounds& b = boundsOf(*renderer->mesh);
      const glm::mat4 m = object.worldMatrix();
      // The longest axis decides, so uneven scaling cannot shrink the sphere too far: scales 1, 3,
      // 2 turn radius 2 into 6.
      const float scale = std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
      visible = camera->seesSphere(glm::vec3(m * glm::vec4(b.centre, 1.0f)), b.radius * scale);
    }
    renderer->setVisible(visible);
  });
}

void installFrustumVisibility(Engine& engine) {
  engine.addSceneSetup([](Scene& scene) { scene.addSystem<FrustumVisibility>(); });
}

}  // namespace rb
