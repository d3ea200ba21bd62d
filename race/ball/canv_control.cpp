/*
 * Shows and hides the steering selector and keeps its two buttons exclusive: choosing one disables
 * it and enables the other. The four operations are bound by name in awake, so they can be called
 * that way only after it has run.
 */
#include "race/ball/canv_control.h"

#include "platform/anim/Animator.h"
#include "platform/ui/UiButton.h"

namespace rb {

namespace {

void select(UiButton* chosen, Animator* chosenAnim, UiButton* other, Animator* otherAnim) {
  if (chosenAnim != nullptr) chosenAnim->play("selected");
  if (otherAnim != nullptr) otherAnim->play("unselected");
  if (chosen != nullptr) chosen->interactable = false;
  if (other != nullptr) other->interactable = true;
}

}  // namespace

void canv_control::awake() {
  registerInstance(*this);
  bind("showControls", [this] { showControls(); });
  bind("hideControls", [this] { hideControls(); });
  bind("selectBut1", [this] { selectBut1(); });
  bind("selectBut2", [this] { selectBut2(); });
}

void canv_control::showControls() {
  if (panel != nullptr) panel->setEnabled(true);
  // The panel opens with scheme 2 as the choice, so button 2 is the one locked.
  if (anim_but2 != nullptr) anim_but2->play("selected");
  if (but1 != nullptr) but1->interactable = true;
  if (but2 != nullptr) but2->interactable = false;
}

void canv_control::hideControls() {
  // The panel stays enabled here; only its hide animation is started.
  if (panel != nullptr) panel->play("hide");
}

void canv_control::selectBut1() { select(but1, anim_but1, but2, anim_but2); }
void canv_control::selectBut2() { select(but2, anim_but2, but1, anim_but1); }

}  // namespace rb
