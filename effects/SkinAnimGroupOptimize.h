#pragma once
// A group of animated decorations seen as one: every animation state machine below its object
// (found when it is created) runs while the object's renderer is visible, and all stop at once
// when it is not.
#include <vector>

#include "platform/core/Component.h"

namespace rb {

class Animator;

class SkinAnimGroupOptimize : public Component {
  RB_COMPONENT(SkinAnimGroupOptimize)

 public:
  const std::vector<Animator*>& animators() const { return anims_; }

  void awake() override;
  void onBecameVisible() override;
  void onBecameInvisible() override;

 private:
  void switchAll(bool on);
  std::vector<Animator*> anims_;
};

}  // namespace rb
