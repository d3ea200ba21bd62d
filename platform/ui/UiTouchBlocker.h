#pragma once
// A full-screen touch blocker: while its object is active and it is enabled, it swallows every
// touch aimed at UI drawn before it (loading screens, fades, modal popups). Elements drawn after
// it (its own children, later canvases) still take touches.
#include "platform/core/Component.h"

namespace rb {

class UiTouchBlocker : public Component {
  RB_COMPONENT(UiTouchBlocker)
};

}  // namespace rb
