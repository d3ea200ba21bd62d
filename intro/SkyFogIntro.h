#pragma once
// The intro's sky: it starts at time of day 0 and steps to the next one on each cue of the
// cinematic (changeAmbient), each step drifting slowly like the menu's sky. No bloom.
#include "effects/SkyFogBase.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class SkyFogIntro : public SkyFogBase, public SingleInstance<SkyFogIntro> {
  RB_COMPONENT(SkyFogIntro)

 public:
  SkyFogIntro();

  // The next time of day: its sky material and state, the drift started again.
  void changeAmbient();

  void awake() override;
  void start() override;
};

}  // namespace rb
