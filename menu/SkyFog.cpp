#include "menu/SkyFog.h"

#include <string>

#include "platform/anim/Animator.h"
#include "store/Records.h"

namespace rb {

SkyFog::SkyFog() : SkyFogBase(true) {}

void SkyFog::awake() {
  registerInstance(*this);
  bindCopy();
  bind("startAnimation", [this] { startAnimation(); });
  // Held still until the first page starts the drift.
  if (anim != nullptr) anim->setSpeed(0.0f);
}

void SkyFog::start() {
  dayTime = Records::getInt(key::settings::timeOfDay);
  if (dayTime < 0 || dayTime >= kTimesOfDay) dayTime = 0;  // an unknown time of day starts the cycle again
  // The next visit shows the next time of day.
  Records::setInt(key::settings::timeOfDay, dayTime >= kTimesOfDay - 1 ? 0 : dayTime + 1);
  showTimeOfDay(dayTime);
  copyEachFrame();
}

void SkyFog::startAnimation() { runAnimation(); }

}  // namespace rb
