/*
 * Switches a page's animations off through named delayed calls. stopAnim and stopAnimHide each
 * cancel both pending calls before they schedule their own, so the latest one decides.
 */
#include "pages/AnimDisable.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace rb {

AnimDisable::AnimDisable() {
  bind("stopAnim", [this] { stopAnim(); });
  bind("stopAnimHide", [this] { stopAnimHide(); });
  bind("startAnimChild", [this] { startAnimChild(); });
  bind("disableAnim", [this] { disableAnim(); });
  bind("disableAnimHide", [this] { disableAnimHide(); });
}

void AnimDisable::awake() {
  anim_ = gameObject().getComponent<Animator>();
  canv_ = gameObject().getComponent<CanvasGroup>();
}

void AnimDisable::stopAnim() {
  cancelInvoke("disableAnim");
  // A page shown again 0.5 s after it was hidden would otherwise turn transparent half a second
  // later.
  cancelInvoke("disableAnimHide");
  invoke("disableAnim", kShowSeconds);
}

void AnimDisable::stopAnimHide() {
  cancelInvoke("disableAnim");
  cancelInvoke("disableAnimHide");
  invoke("disableAnimHide", kHideSeconds);
}

void AnimDisable::startAnimChild() {
  // Only the children are switched on here; the page's own state machine and its alpha are left as
  // they are.
  for (Animator* child : animChild) child->setEnabled(true);
}

void AnimDisable::disableAnim() {
  if (anim_ != nullptr) anim_->setEnabled(false);
}

void AnimDisable::disableAnimHide() {
  if (anim_ != nullptr) anim_->setEnabled(false);
  for (Animator* child : animChild) child->setEnabled(false);
  if (canv_ != nullptr) canv_->setAlpha(0.0f);
}

}  // namespace rb
