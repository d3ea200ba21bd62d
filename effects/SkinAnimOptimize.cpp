/*
 * Switches one Animator with the object's visibility; an `anim` set before awake is kept, and
 * without one both callbacks do nothing.
 */
#include "effects/SkinAnimOptimize.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace rb {

void SkinAnimOptimize::awake() {
  if (anim == nullptr) anim = gameObject().getComponent<Animator>();
}

void SkinAnimOptimize::onBecameVisible() {
  if (anim != nullptr) anim->setEnabled(true);
}

void SkinAnimOptimize::onBecameInvisible() {
  if (anim != nullptr) anim->setEnabled(false);
}

}  // namespace rb
