/*
 * Shows time of day 0 at start and the next one on each changeAmbient, calling runAnimation and
 * copyEachFrame again after every change.
 */
#include "intro/SkyFogIntro.h"

namespace rb {

SkyFogIntro::SkyFogIntro() : SkyFogBase(false) {}

void SkyFogIntro::awake() {
  registerInstance(*this);
  bindCopy();
  bind("changeAmbient", [this] { changeAmbient(); });
}

void SkyFogIntro::start() {
  dayTime = 0;
  showTimeOfDay(dayTime);
  runAnimation();
  copyEachFrame();
}

void SkyFogIntro::changeAmbient() {
  ++dayTime;
  showTimeOfDay(dayTime);
  runAnimation();
  copyEachFrame();
}

}  // namespace rb
