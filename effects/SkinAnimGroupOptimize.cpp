/*
 * Collects every Animator found through the object's children once in awake, so the visibility
 * callbacks only walk that list; an Animator on the object itself is not collected.
 */
#include "effects/SkinAnimGroupOptimize.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace rb {

void SkinAnimGroupOptimize::awake() {
  anims_.clear();
  for (const auto& child : gameObject().children()) child->getComponentsInChildren(anims_);
}

void SkinAnimGroupOptimize::onBecameVisible() { switchAll(true); }
void SkinAnimGroupOptimize::onBecameInvisible() { switchAll(false); }

void SkinAnimGroupOptimize::switchAll(bool on) {
  for (Animator* anim : anims_) anim->setEnabled(on);
}

}  // namespace rb
