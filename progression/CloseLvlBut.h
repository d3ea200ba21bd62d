#pragma once
// The level-up popup's 3D close button (the present): a tap on its collider, while the
// collider is enabled, closes the popup (NewLevel.closeInfo). "onTap" is bound too, so a UI
// button can stand in for the tap.
#include "platform/core/Component.h"
#include "platform/ui/TapTarget.h"

namespace rb {

class CloseLvlBut : public Component, public TapTarget {
  RB_COMPONENT(CloseLvlBut)

 public:
  CloseLvlBut();
  void onTap() override;
};

}  // namespace rb
