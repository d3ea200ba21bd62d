/*
 * Drops rocks from a repeating tick by comparing two counters: triggerCount is the rock due next
 * and previousCount the last one dropped. When they match, the tick only arms a rock; when they
 * differ, it drops one. Course triggers move triggerCount between ticks through increaseCount.
 */
#include "race/hazards/level_05_rocks.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleSystem.h"
#include "race/hazards/HazardZone.h"

namespace rb {

level_05_rocks::level_05_rocks() {
  bind("animPlay", [this] { animPlay(); });
  bind("increaseCount", [this] { increaseCount(); });
}

void level_05_rocks::onTriggerEnter(GameObject& other) {
  if (!hazard::isPlayer(other) || !hazard::zoneOn(col)) return;
  hazard::switchOff(col);
  // Late: a start time already passed runs at once.
  timer_time = static_cast<float>(kFirstRock - hazard::raceTime(*this));
  // Entering at race time 70 s leaves 75.75 - 70 = 5.75 s to the first rock.
  invokeRepeating("animPlay", timer_time, kTick);
}

void level_05_rocks::increaseCount() {
  // An arming tick has already advanced the count, so the first trigger after it only clears the
  // flag; counting again would skip a rock.
  if (notChanged) notChanged = false;
  else ++triggerCount;
}

void level_05_rocks::animPlay() {
  // previousCount starts at 99, which differs from 0, so the first tick drops rock 0 instead of
  // arming.
  if (triggerCount == previousCount) {
    // No trigger since the last rock: this tick only arms the next one.
    triggerCount = previousCount + 1;
    notChanged = true;
    return;
  }
  // After rock 11 one tick arms 12, and the tick after that ends the series here.
  if (triggerCount > kLastRock) {
    cancelInvoke("animPlay");
    return;
  }
  const auto rock = static_cast<std::size_t>(triggerCount);
  if (rock < anim.size() && anim[rock] != nullptr) {
    anim[rock]->setEnabled(true);
    anim[rock]->play("anim_bone_rock_go");
  }
  if (rock < particle.size() && particle[rock] != nullptr) particle[rock]->play();
  if (sound != nullptr) sound->play();
  previousCount = triggerCount;
}

}  // namespace rb
