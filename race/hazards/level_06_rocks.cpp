/*
 * Schedules three events from one entry and uses triggerCount to select the animation that
 * animPlay starts. Trigger 2 and the second fall can come in either order, so each leaves a flag
 * for the other, and whichever comes later brings down rock 3.
 */
#include "race/hazards/level_06_rocks.h"

#include "platform/anim/Animator.h"
#include "race/hazards/HazardZone.h"

namespace rb {

level_06_rocks::level_06_rocks() {
  bind("animPlay", [this] { animPlay(); });
  bind("increaseCount", [this] { increaseCount(); });
  bind("disTrigger", [this] { disTrigger(); });
  bind("disTrigger2", [this] { disTrigger2(); });
}

void level_06_rocks::onTriggerEnter(GameObject& other) {
  if (!hazard::isPlayer(other) || !hazard::zoneOn(col)) return;
  hazard::switchOff(col);
  const double elapsed = hazard::raceTime(*this);
  // The delays aim at fixed race times, whatever the moment of entry: entering at 30 s gives 4.5
  // s, 25 s and 54.5 s.
  timer_time = static_cast<float>(kFirstRock - elapsed);
  timer_time2 = static_cast<float>(kTrigger1Ends - elapsed);
  timer_time3 = static_cast<float>(kSecondFall - elapsed);
  invoke("animPlay", timer_time);
  invoke("disTrigger", timer_time2);
  invoke("disTrigger2", timer_time3);
}

void level_06_rocks::animPlay() {
  const auto rock = static_cast<std::size_t>(triggerCount);
  // An index past the list or an empty entry plays nothing.
  if (rock < anim.size() && anim[rock] != nullptr) {
    anim[rock]->setEnabled(true);
    anim[rock]->play("anim_go");
  }
}

void level_06_rocks::increaseCount() {
  // Advanced before playing, so the starting count of 0 makes trigger 1 play entry 1.
  ++triggerCount;
  animPlay();
}

void level_06_rocks::secondTrigger() {
  if (second_fall_isRunning) {
    // Set outright rather than advanced, so entry 3 plays whether or not trigger 1 was passed.
    triggerCount = 3;
    animPlay();
  } else {
    trigger_go2_accepted = true;
  }
}

void level_06_rocks::disTrigger() { hazard::switchOff(meshTrigger1); }

void level_06_rocks::disTrigger2() {
  if (trigger_go2_accepted) {
    triggerCount = 3;
  } else {
    second_fall_isRunning = true;
    triggerCount = 2;
  }
  animPlay();
}

}  // namespace rb
