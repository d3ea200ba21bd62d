#pragma once
// The base of everything drawn in the 3D scene (meshes, sprites, particles, trails, 3D text).
// While switched on in the running scene it is on the scene's RenderList, where the passes find
// it. The visibility pass marks each listed renderer visible or not every frame (headless too),
// and a change calls onBecameVisible / onBecameInvisible on every component of its object.
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/render/RenderList.h"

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
  // This renderer as the kind the passes draw it as (each kind returns `this`).
  virtual RenderItem renderItem() = 0;

  // Final, so that no renderer can forget to join or leave the list.
  void onEnable() final;
  void onDisable() final;

 private:
  bool visible_ = false;
  RenderList::Registration registration_;
};

}  // namespace rb
