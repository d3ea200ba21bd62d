#pragma once
// The two-choice steering-scheme selector of the tutorial and the ready screen. The chosen
// scheme's button is the one that cannot be pressed.
#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class Animator;
class UiButton;

class canv_control : public Component, public SingleInstance<canv_control> {
  RB_COMPONENT(canv_control)

 public:
  UiButton* but1 = nullptr;  // scheme 1: tilt
  UiButton* but2 = nullptr;  // scheme 2: buttons
  Animator* anim_but1 = nullptr;
  Animator* anim_but2 = nullptr;
  Animator* panel = nullptr;

  void showControls();
  void hideControls();
  void selectBut1();
  void selectBut2();

  void awake() override;
};

}  // namespace rb
