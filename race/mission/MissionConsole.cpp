/*
 * Lets console scripts print the special mission and check single values of it. The printer and
 * the expectation both read the live mission and share one helper that turns each course object
 * into named text values. The expectation adds mission-wide values to these and looks up one name.
 * Nothing is cached, so each command sees the state of that moment.
 */
#include "race/mission/MissionConsole.h"

#include <map>
#include <ostream>
#include <sstream>
#include <string>

#include "platform/console/Console.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "race/flow/IngameScores.h"
#include "race/mission/SpecialMission.h"
#include "race/mission/spec_bomb.h"
#include "race/mission/spec_energy_pickup.h"
#include "race/mission/spec_laserBoom.h"
#include "race/mission/spec_teleport.h"

namespace rb {

namespace {

using Tokens = Console::Tokens;
using Values = std::map<std::string, std::string>;

// The switch has no default; a number outside the enum, such as a cast 7, falls through to "?".
const char* kindName(SpecialMission::missionType kind) {
  switch (kind) {
    case SpecialMission::missionType::bomb: return "bomb";
    case SpecialMission::missionType::teleport: return "teleport";
    case SpecialMission::missionType::collect: return "collect";
    case SpecialMission::missionType::reactive: return "reactive";
    case SpecialMission::missionType::laserBoom: return "laserBoom";
  }
  return "?";
}

// Stream formatting keeps six significant digits, so a radius of 187.3456 reads 187.346.
std::string number(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

std::string flag(bool on) { return on ? "1" : "0"; }

// Adds only the values of the components the object has. Keys start with the object's name, so two
// objects of the same name share keys and the later one overwrites the earlier.
void objectValues(const GameObject& object, Values& values) {
  const std::string name = object.name();
  values[name + ".active"] = flag(object.activeInHierarchy());
  if (const auto* bomb = object.getComponent<spec_bomb>()) values[name + ".exploded"] = flag(bomb->exploded());
  if (const auto* pickup = object.getComponent<spec_energy_pickup>()) values[name + ".used"] = flag(pickup->isUsed);
  if (const auto* gate = object.getComponent<spec_teleport>()) values[name + ".uses"] = std::to_string(gate->uses());
  if (const auto* mine = object.getComponent<spec_laserBoom>()) {
    values[name + ".armed"] = flag(mine->armed());
    values[name + ".exploded"] = flag(mine->exploded());
    values[name + ".radius"] = number(mine->armingRadius());
  }
}

Values missionValues() {
  Values values;
  const SpecialMission* mission = SpecialMission::Instance();
  const IngameScores* counters = IngameScores::Instance();
  // Set before the mission check, so "count" can be asked in a race without a mission; it is 0
  // without a counter.
  values["count"] = std::to_string(counters != nullptr ? counters->getSpecCount() : 0);
  if (mission == nullptr) {
    // Without a mission only "count" and "kind" exist, and asking for "goal" or "active" is an
    // unknown name.
    values["kind"] = "none";
    return values;
  }
  values["kind"] = kindName(mission->currentMission);
  values["goal"] = std::to_string(mission->specGoal);
  values["active"] = flag(mission->isActive());
  for (const GameObject* object : mission->specObject)
    if (object != nullptr) objectValues(*object, values);
  return values;
}

// With the default fields the first line starts "mission bomb goal 100 laser [150, 250] second
// [250, 400] off". The two sizes at its end count null entries too.
void printMission(std::ostream& out) {
  const SpecialMission* mission = SpecialMission::Instance();
  if (mission == nullptr) {
    out << "mission none\n";
    return;
  }
  out << "mission " << kindName(mission->currentMission) << " goal " << mission->specGoal << " laser ["
      << mission->laser_min << ", " << mission->laser_max << "] second [" << mission->laser_min2 << ", "
      << mission->laser_max2 << "] " << (mission->isActive() ? "on" : "off") << ", " << mission->specObject.size()
      << " objects, " << mission->activities.size() << " power-ups set aside\n";
  // Collected in a map first, so the lines come out sorted by name and not in course order.
  Values values;
  for (const GameObject* object : mission->specObject)
    if (object != nullptr) objectValues(*object, values);
  for (const auto& [name, value] : values) out << "  " << name << " " << value << '\n';
}

}  // namespace

void registerMissionVerbs(Console& console) {
  console.addPrinter("mission", "mission", [](Console& c, const Tokens&) { printMission(c.out()); });
  // The 3 covers the tokens NAME, OP and VALUE, read below as a[0] to a[2].
  console.addExpectation("mission", 3, "mission NAME OP VALUE", [](Console&, const Tokens& a) {
    const Values values = missionValues();
    const auto it = values.find(a[0]);
    // A misspelt name raises an error that lists the valid ones, instead of counting as a failed
    // comparison.
    if (it == values.end()) {
      std::string known;
      for (const auto& [key, value] : values) known += " " + key;
      throw ConsoleError("no mission value \"" + a[0] + "\"; known:" + known);
    }
    return Console::Outcome{Console::compare(it->second, a[1], a[2]), "mission " + a[0] + " " + it->second};
  });
}

}  // namespace rb
