#pragma once
// The information and goal popup's 3D close button: a tap on its collider, while the collider
// is enabled, closes the popup (InfoPopup.closeInfo). "onTap" is bound too, so a UI button can
// stand in for the tap.
#include "platform/core/Component.h"
#include "platform/ui/TapTarget.h"

namespace rb {

class StageCloseInfo : public Component, public TapTarget {
  RB_COMPONENT(StageCloseInfo)

 public:
  StageCloseInfo();
  void onTap() override;
};

}  // namespace rb
