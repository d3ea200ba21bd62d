#pragma once
// A level marker of the world map: tapping it opens the level's details page.
#include "platform/core/Component.h"
#include "platform/ui/TapTarget.h"

namespace rb {

class StageMapSelection : public Component, public TapTarget {
  RB_COMPONENT(StageMapSelection)

 public:
  int map_index = 0;
  StageMapSelection();
  void onTap() override;
};

}  // namespace rb
