#pragma once
// The menu's sky: a new time of day on every visit of the menu (plain record 0 "dayTime"
// cycles 0, 1, 2), then a slow animation of its light, fog and bloom once the first page is up.
#include "effects/SkyFogBase.h"
#include "platform/core/SingleInstance.h"
#include "race/shared/SkyAnimation.h"

namespace rb {

class SkyFog : public SkyFogBase, public SingleInstance<SkyFog>, public SkyAnimation {
  RB_COMPONENT(SkyFog)

 public:
  static constexpr int kTimesOfDay = 3;

  SkyFog();

  // The slow drift of the light at kAnimationSpeed, copied to the scene every second.
  void startAnimation() override;

  void awake() override;
  void start() override;
};

}  // namespace rb
