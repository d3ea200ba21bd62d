#pragma once
// Which renderers the scene's main camera sees, decided by its view frustum against each
// renderer's bounding sphere, once a frame (windowed and headless alike). Renderers that
// change state call their components' onBecameVisible / onBecameInvisible.
#include <unordered_map>

#include "platform/core/SceneSystem.h"
#include "platform/render/Mesh.h"

namespace rb {

class Engine;

class FrustumVisibility : public SceneSystem {
 public:
  // After the frame's updates; the camera pose is the one it was drawn with last frame.
  void afterUpdate(Scene& scene) override;

 private:
  struct Bounds {
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
  };
  const Bounds& boundsOf(const Mesh& mesh);
  std::unordered_map<const Mesh*, Bounds> bounds_;
};

// Gives every new scene a FrustumVisibility.
void installFrustumVisibility(Engine& engine);

}  // namespace rb
