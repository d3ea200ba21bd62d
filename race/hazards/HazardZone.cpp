/*
 * Small helpers that hazard components call to test who entered, switch their zone off, read the
 * race clock and add to the race's stored totals. The totals live in Records, not here, so the
 * callers share them.
 */
#include "race/hazards/HazardZone.h"

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "race/shared/RaceScoreDisplay.h"
#include "store/RecordKeys.h"
#include "store/Records.h"

namespace rb::hazard {

bool isPlayer(const GameObject& other) { return other.tag() == "Player"; }

bool zoneOn(const Collider* zone) { return zone == nullptr || zone->enabled(); }

void switchOff(Collider* zone) {
  if (zone != nullptr) zone->setEnabled(false);
}

// With 12 s since the load and a delta of 4.5, the race time is 7.5 s.
double raceTime(const Time& time) { return time.timeSinceLevelLoad() - Records::getFloat(key::race::delta); }

double raceTime(const Component& component) { return raceTime(component.time()); }

void payExperience(Scene& scene, int reward) {
  if (auto* popups = scene.findComponent<RacePickupPopups>()) popups->setExp(reward);
  // Stored before updateEx, which is handed no amount. The reward is paid even when the scene has
  // no pop-up or counter.
  Records::setInt(key::race::experience, Records::getInt(key::race::experience) + reward);
  if (auto* counters = scene.findComponent<RaceScoreCounters>()) counters->updateEx();
}

void countUp(std::string_view raceKey) {
  const GameKey key{record::kRace, raceKey};
  Records::setInt(key, Records::getInt(key) + 1);
}

}  // namespace rb::hazard
