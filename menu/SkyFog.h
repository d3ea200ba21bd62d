#pragma once
// The menu's sky: a new time of day on every visit of the menu, then a slow animation of its
// light, fog and bloom.
#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class SkyFog : public Component, public SingleInstance<SkyFog> {
  RB_COMPONENT(SkyFog)

 public:
  void startAnimation();

  void awake() override;
};

}  // namespace rb
