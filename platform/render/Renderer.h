#pragma once
// The base of everything drawn in the 3D scene (meshes, sprites, particles, trails, 3D text).
// The render pass marks each renderer visible or not for the main camera every frame (headless
// too), and a change calls onBecameVisible / onBecameInvisible on every component of its object.
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace rb {

struct BoundingSphere {
  glm::vec3 centre{0.0f};
  float radius = 0.0f;
};

class Renderer : public Component {
 public:
  // Drawn while enabled and its object active.
  bool isShown() const { return isActiveAndEnabled(); }

  // Set by the render pass from the main camera's view frustum.
  bool isVisible() const { return visible_; }
  void setVisible(bool visible);

  // World-space bounds for the frustum test; false when there is nothing to draw.
  virtual bool worldBounds(BoundingSphere& bounds) const = 0;

  void onDisable() override { setVisible(false); }

 private:
  bool visible_ = false;
};

}  // namespace rb
