/*
 * Pays for a trap jump at most once, guarded by both the zone's state and isUsed, and reports
 * isUsed through "check".
 */
#include "race/hazards/danger_tricks.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "race/hazards/HazardZone.h"
#include "store/RecordKeys.h"
#include "store/Records.h"

namespace rb {

danger_tricks::danger_tricks() {
  bind("check", [this] { log().info(gameObject().name() + ".check: " + std::to_string(check())); });
}

void danger_tricks::onTriggerEnter(GameObject& other) {
  if (!hazard::isPlayer(other)) return;
  if (hazard::zoneOn(col) && !isUsed) {
    hazard::switchOff(col);
    // The product is rounded to the nearest whole number: 15 x 1.5 = 22.5 pays 23, where a plain
    // cast would pay 22.
    const double reward = Records::getInt(key::race::trapJumpExperience) *
                          Records::getFloat(key::profile::experienceMultiplier);
    hazard::payExperience(scene(), static_cast<int>(std::lround(reward)));
    hazard::countUp(key::race::trapJumps);
  }
  // Set even when the zone was already off, so such an entry also rules out a later payout.
  isUsed = true;
}

}  // namespace rb
