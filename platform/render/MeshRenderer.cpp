#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"

namespace rb {

void MeshRenderer::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  for (const auto& c : gameObject().components()) {
    if (visible) {
      c->onBecameVisible();
    } else {
      c->onBecameInvisible();
    }
  }
}

bool MeshRenderer::setAnimatedProperty(std::string_view property, float value) {
  if (property == "_Alpha" || property == "alpha") material.alpha = value;
  else if (property == "color.r") material.color.r = value;
  else if (property == "color.g") material.color.g = value;
  else if (property == "color.b") material.color.b = value;
  else if (property == "color.a") material.color.a = value;
  else return false;
  return true;
}

}  // namespace rb
