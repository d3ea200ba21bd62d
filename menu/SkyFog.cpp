#include "menu/SkyFog.h"

#include <string>

#include "platform/anim/Animator.h"
#include "store/SavingManager.h"
#include "store/intParse.h"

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
  dayTime = intParse::ParseFast(SavingManager::getDecData(0, "dayTime"));
  if (dayTime < 0 || dayTime >= kTimesOfDay) dayTime = 0;  // an unknown time of day starts the cycle again
  // The next visit shows the next time of day.
  SavingManager::setDecData(0, "dayTime", std::to_string(dayTime >= kTimesOfDay - 1 ? 0 : dayTime + 1));
  showTimeOfDay(dayTime);
  copyEachFrame();
}

void SkyFog::startAnimation() { runAnimation(); }

}  // namespace rb
