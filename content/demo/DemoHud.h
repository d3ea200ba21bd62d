#pragma once
// The render demo's HUD: a race clock, a speed bar and the distance left.
#include "platform/core/Component.h"

namespace rb {
class UiText;
class UiSlider;
}

namespace rb::demo {

class DemoBallRoller;

class DemoHud : public Component {
  RB_COMPONENT(DemoHud)

 public:
  DemoBallRoller* ball = nullptr;
  UiText* clock = nullptr;
  UiText* distance = nullptr;
  UiSlider* speed = nullptr;

  void update() override;
};

}  // namespace rb::demo
