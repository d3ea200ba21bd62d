/*
 * Switches animation and mesh on at once but off only through the delayed "hide". Both callbacks
 * cancel a pending hide first, so a reappearing decoration stays on and each disappearance
 * restarts the full delay.
 */
#include "effects/SkinAnimParentOptimize.h"

#include "platform/anim/Animator.h"
#include "platform/render/Renderer.h"

namespace rb {

void SkinAnimParentOptimize::awake() { bind("hide", [this] { hide(); }); }

void SkinAnimParentOptimize::onBecameVisible() {
  cancelInvoke("hide");
  if (anim != nullptr) anim->setEnabled(true);
  if (mesh != nullptr) mesh->setEnabled(true);
}

void SkinAnimParentOptimize::onBecameInvisible() {
  cancelInvoke("hide");
  invoke("hide", kHideDelay);
}

void SkinAnimParentOptimize::hide() {
  if (anim != nullptr) anim->setEnabled(false);
  if (mesh != nullptr) mesh->setEnabled(false);
}

}  // namespace rb
