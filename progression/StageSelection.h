#pragma once
// An arrow marker of the world map: tapping it selects the stage it points to.
#include "platform/core/Component.h"
#include "platform/ui/TapTarget.h"

namespace rb {

class StageSelection : public Component, public TapTarget {
  RB_COMPONENT(StageSelection)

 public:
  int stage_index = 0;
  StageSelection();
  void onTap() override;
};

}  // namespace rb
