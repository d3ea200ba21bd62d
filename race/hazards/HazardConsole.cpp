/*
 * Gives the console a view of the hazards' state as named text values. hazardValues gathers the
 * fields of one object from whichever hazard components it carries; the expectation picks one
 * field and compares it, while the printer walks the scene and writes them all. The race time
 * belongs to no object and is handled apart.
 */
#include "race/hazards/HazardConsole.h"

#include <map>
#include <ostream>
#include <sstream>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/console/Console.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "race/hazards/HazardZone.h"
#include "race/hazards/MinePath.h"
#include "race/hazards/TriggerGameOver.h"
#include "race/hazards/danger_tricks.h"
#include "race/hazards/enemyRed.h"
#include "race/hazards/enemyRedCol.h"
#include "race/hazards/level_05_rocks.h"
#include "race/hazards/level_06_rocks.h"
#include "race/hazards/level_08_rock_fall.h"
#include "race/hazards/level_08_rock_trigger.h"
#include "race/hazards/level_19_openblock.h"
#include "race/hazards/level_19_opendoor.h"
#include "race/hazards/rigidbody_flow.h"

namespace rb {

namespace {

using Tokens = Console::Tokens;
using Values = std::map<std::string, std::string>;

std::string flag(bool on) { return on ? "1" : "0"; }

// Whether the player's ball's centre lies inside the object's box.
bool ballInside(const GameObject& object) {
  const auto* box = object.getComponent<BoxCollider>();
  const GameObject* ball = object.scene().findWithTag("Player");
  if (box == nullptr || ball == nullptr) return false;
  // The inverse world matrix brings the ball into the object's own space, so the object's rotation
  // and scale are accounted for. A box of size (2, 4, 2) then holds offsets from its centre of up
  // to 1, 2 and 1, the faces included.
  const glm::vec3 local = glm::vec3(glm::inverse(object.worldMatrix()) * glm::vec4(ball->worldPosition(), 1.0f)) - box->center;
  return glm::all(glm::lessThanEqual(glm::abs(local), box->size * 0.5f));
}

// The state of every hazard component on the object.
Values hazardValues(const GameObject& object) {
  Values v;
  if (const auto* zone = object.getComponent<Collider>()) v["zone"] = flag(zone->enabled());
  // Reads 0 as well when the object has no box collider or the scene has no ball.
  if (object.getComponent<TriggerGameOver>() != nullptr) v["ball"] = flag(ballInside(object));
  if (const auto* trick = object.getComponent<danger_tricks>()) v["used"] = flag(trick->isUsed);
  if (const auto* rocks = object.getComponent<level_05_rocks>()) {
    // Three rock components write "count"; on an object with more than one of them the last one
    // written here would win.
    v["count"] = std::to_string(rocks->triggerCount);
    v["previous"] = std::to_string(rocks->previousCount);
  }
  if (const auto* rocks = object.getComponent<level_06_rocks>()) v["count"] = std::to_string(rocks->triggerCount);
  if (const auto* rain = object.getComponent<level_08_rock_trigger>()) v["count"] = std::to_string(rain->triggerCount);
  if (const auto* rock = object.getComponent<level_08_rock_fall>()) {
    v["falling"] = flag(rock->isFalling);
    v["broken"] = flag(rock->broken());
  }
  if (const auto* mine = object.getComponent<enemyRed>()) {
    // A mine without a path follower reads as not running, and one without a blast collider as not
    // blasting, so these fields exist for every mine.
    v["running"] = flag(mine->spl_cont != nullptr && mine->spl_cont->following());
    v["exploded"] = flag(mine->exploded());
    v["blast"] = flag(mine->col_boom != nullptr && mine->col_boom->enabled());
  }
  if (const auto* body = object.getComponent<enemyRedCol>()) v["run"] = flag(body->isRun);
  if (const auto* door = object.getComponent<level_19_opendoor>()) {
    v["counted"] = std::to_string(door->artifactsCounted());
    int lit = 0;
    // An unset slot counts as unlit.
    for (const Animator* slot : door->anim_artifact) lit += slot != nullptr && slot->enabled() ? 1 : 0;
    v["lit"] = std::to_string(lit);
  }
  if (const auto* block = object.getComponent<level_19_openblock>()) v["active"] = flag(block->activity);
  if (const auto* flow = object.getComponent<rigidbody_flow>())
    v["kinematic"] = flag(flow->body != nullptr && flow->body->isKinematic());
  return v;
}

Console::Outcome expectHazard(Console& c, const Tokens& a) {
  // Splitting at the last colon lets the path itself contain colons: "a:b:zone" is field "zone" on
  // "a:b".
  const auto colon = a[0].rfind(':');
  if (colon == std::string::npos) throw ConsoleError("expected PATH:FIELD, got \"" + a[0] + "\"");
  const std::string path = a[0].substr(0, colon);
  const std::string field = a[0].substr(colon + 1);
  std::string value;
  // Must come before the object lookup, because "-" stands for no object.
  if (path == "-" && field == "racetime") {
    std::ostringstream out;
    // A stream writes six significant digits by default, so 12.3456789 is compared as "12.3457".
    out << hazard::raceTime(c.engine().time());
    value = out.str();
  } else {
    const Values values = hazardValues(c.object(path));
    const auto it = values.find(field);
    if (it == values.end()) {
      std::string known;
      for (const auto& [name, v] : values) known += " " + name;
      // The fields depend on the object's components, so the message lists those this object does
      // have, in the map's alphabetical order.
      throw ConsoleError("no hazard value \"" + field + "\" on " + path + "; known:" + known);
    }
    value = it->second;
  }
  return {Console::compare(value, a[1], a[2]), a[0] + " " + value};
}

}  // namespace

void registerHazardVerbs(Console& console) {
  // The 3 has to match the tokens a[0] to a[2] that expectHazard reads.
  console.addExpectation("hazard", 3, "hazard PATH:FIELD OP VALUE", expectHazard);
  console.addPrinter("hazards", "hazards", [](Console& c, const Tokens&) {
    c.scene().forEachObject([&](GameObject& object) {
      const Values values = hazardValues(object);
      // Any object with a collider yields "zone", so one with nothing else is no hazard and is
      // left out. A single value of another name is still printed.
      if (values.size() <= 1 && (values.empty() || values.begin()->first == "zone")) return;
      c.out() << object.path();
      for (const auto& [name, value] : values) c.out() << " " << name << "=" << value;
      c.out() << "\n";
    });
  });
}

}  // namespace rb
