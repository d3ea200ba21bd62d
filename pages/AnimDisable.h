#pragma once
// Switches a page's animations off once they have played, so idle pages cost nothing per frame:
// 3 s after the page was shown its own state machine stops; 1 s after it was hidden the page's
// and its children's state machines stop and the page turns fully transparent.
#include <vector>

#include "platform/core/Component.h"

namespace rb {

class Animator;
class CanvasGroup;

class AnimDisable : public Component {
  RB_COMPONENT(AnimDisable)

 public:
  static constexpr double kShowSeconds = 3.0;
  static constexpr double kHideSeconds = 1.0;

  AnimDisable();

  std::vector<Animator*> animChild;  // the page's child elements' state machines (scene content)

  void awake() override;

  void stopAnim();      // the page was shown
  void stopAnimHide();  // the page was hidden
  void startAnimChild();

  Animator* anim() const { return anim_; }
  CanvasGroup* canv() const { return canv_; }

 private:
  void disableAnim();
  void disableAnimHide();

  Animator* anim_ = nullptr;
  CanvasGroup* canv_ = nullptr;
};

}  // namespace rb
