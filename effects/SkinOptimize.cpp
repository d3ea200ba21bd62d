/*
 * Switches the box colliders found through the object's children with its visibility. The list is
 * empty until start fills it, so earlier callbacks reach nothing and start applies the current
 * visibility itself; without a Renderer it leaves the colliders as they are.
 */
#include "effects/SkinOptimize.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"

namespace rb {

void SkinOptimize::start() {
  colliders_.clear();
  for (const auto& child : gameObject().children()) child->getComponentsInChildren(colliders_);
  // Visibility may have changed before the colliders were known.
  if (auto* renderer = gameObject().getComponent<Renderer>()) switchAll(renderer->isVisible());
}

void SkinOptimize::onBecameVisible() { switchAll(true); }
void SkinOptimize::onBecameInvisible() { switchAll(false); }

void SkinOptimize::switchAll(bool on) {
  for (BoxCollider* box : colliders_) box->setEnabled(on);
}

}  // namespace rb
