#include "race/hazards/level_08_rock_trigger.h"

#include "race/hazards/HazardZone.h"
#include "race/hazards/level_08_rock_fall.h"

namespace rb {

level_08_rock_trigger::level_08_rock_trigger() {
  // The two series are one step under two names, so each can be stopped on its own.
  bind("animPlay", [this] { animPlay(); });
  bind("animPlay2", [this] { animPlay(); });
}

void level_08_rock_trigger::onTriggerEnter(GameObject& other) {
  if (!hazard::isPlayer(other) || !hazard::zoneOn(col)) return;
  hazard::switchOff(col);
  const double elapsed = hazard::raceTime(*this);
  timer_time = static_cast<float>(kFirstRain - elapsed);
  timer_time2 = static_cast<float>(kSecondRain - elapsed);
  invokeRepeating("animPlay", timer_time, kEvery);
  invokeRepeating("animPlay2", timer_time2, kEvery);
}

void level_08_rock_trigger::animPlay() {
  const auto size = static_cast<int>(rocks_fall.size());
  while (triggerCount < size && rocks_fall[static_cast<std::size_t>(triggerCount)] == nullptr) advanceCount();
  // Past the end of the list: nothing more can fall.
  if (triggerCount >= size) {
    cancelInvoke("animPlay");
    cancelInvoke("animPlay2");
    return;
  }
  rocks_fall[static_cast<std::size_t>(triggerCount)]->startFall();
  advanceCount();
}

void level_08_rock_trigger::advanceCount() {
  const int before = triggerCount++;
  if (before == kFirstRainLast) cancelInvoke("animPlay");
  if (triggerCount == kSecondRainEnd) cancelInvoke("animPlay2");
}

}  // namespace rb
