#pragma once
// An animated decoration that stops animating while no camera sees it: its animation state
// machine runs while its object's renderer is visible and is switched off when it stops being.
#include "platform/core/Component.h"

namespace rb {

class Animator;

class SkinAnimOptimize : public Component {
  RB_COMPONENT(SkinAnimOptimize)

 public:
  Animator* anim = nullptr;  // the object's own Animator when unset

  void awake() override;
  void onBecameVisible() override;
  void onBecameInvisible() override;
};

}  // namespace rb
