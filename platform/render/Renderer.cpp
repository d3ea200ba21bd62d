#include "platform/render/Renderer.h"

#include "platform/core/GameObject.h"

namespace rb {

void Renderer::setVisible(bool visible) {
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

void Renderer::onEnable() {
  if (!registration_.listed()) registration_ = RenderList::of(scene()).add(*this);
}

void Renderer::onDisable() {
  registration_ = {};
  setVisible(false);  // a renderer switched off is seen by no one
}

}  // namespace rb
