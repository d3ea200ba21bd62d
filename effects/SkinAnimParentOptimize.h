#pragma once
// An animated decoration with its own mesh that hides a moment after it leaves the view: while
// its object's renderer is visible its animation and its mesh are on; when it stops being
// visible both go off after 1 s (named delayed call "hide"), unless it is seen again first.
// `mesh` stands for the decoration's skinned mesh: a renderer other than the one whose
// visibility drives the switch (switched off, that one could never be seen again).
#include "platform/core/Component.h"

namespace rb {

class Animator;
class Renderer;

class SkinAnimParentOptimize : public Component {
  RB_COMPONENT(SkinAnimParentOptimize)

 public:
  static constexpr double kHideDelay = 1.0;  // seconds of game time

  Animator* anim = nullptr;
  Renderer* mesh = nullptr;

  void awake() override;
  void onBecameVisible() override;
  void onBecameInvisible() override;

 private:
  void hide();
};

}  // namespace rb
