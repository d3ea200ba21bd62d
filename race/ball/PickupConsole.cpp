/*
 * Lets console scripts move the ball, print pickup and power-up state, and check it against
 * expected values. The scene is walked afresh for each pickup query, and effect values are read
 * from the ball's three effect instances, so nothing is cached between commands. Both kinds of
 * state end up as maps from name to text, which lets the two expectations share lookUp and
 * Console::compare. Bad arguments and absent objects are reported by throwing ConsoleError.
 */
#include "race/ball/PickupConsole.h"

#include <cmath>
#include <map>
#include <ostream>
#include <sstream>
#include <string>

#include "platform/console/Console.h"
#include "platform/core/Scene.h"
#include "race/ball/PowerUpPickup.h"
#include "race/ball/gold_pickup.h"
#include "race/ball/item_artifact.h"
#include "race/ball/item_crystal.h"
#include "race/ball/item_star.h"
#include "race/ball/player_control.h"
#include "race/ball/player_jump.h"
#include "race/ball/ProtectionShield.h"
#include "store/Records.h"
#include "race/ball/player_protected.h"
#include "race/ball/player_speed.h"

namespace rb {

namespace {

using Tokens = Console::Tokens;

// Used pickups count in both fields, so taken never exceeds placed.
struct Tally {
  int taken = 0;
  int placed = 0;
};

std::map<std::string, Tally> pickupTallies(const Scene& scene) {
  std::map<std::string, Tally> tallies;
  // Naming each kind creates a zero tally, so a course without stars still reports 0/0 and "star"
  // stays a known name for lookUp.
  for (const char* kind : {"gold", "star", "speed", "jump", "protection", "artifact", "crystal"}) tallies[kind];
  auto note = [&](const char* kind, bool used) {
    ++tallies[kind].placed;
    tallies[kind].taken += used ? 1 : 0;
  };
  scene.forEachObject([&](GameObject& object) {
    for (const auto& c : object.components()) {
      // The kind comes from the component's type, not from the object's name or tag. One component
      // matches at most one branch, but an object carrying two pickup components is counted twice.
      if (const auto* gold = dynamic_cast<const gold_pickup*>(c.get())) note("gold", gold->isUsed);
      else if (const auto* star = dynamic_cast<const item_star*>(c.get())) note("star", star->isUsed);
      else if (const auto* artifact = dynamic_cast<const item_artifact*>(c.get())) note("artifact", artifact->isUsed);
      else if (const auto* crystal = dynamic_cast<const item_crystal*>(c.get())) note("crystal", crystal->isUsed);
      else if (const auto* power = dynamic_cast<const PowerUpPickup*>(c.get())) {
        // Power-ups share one base class, so their kind has to be asked for; whatever is neither
        // speed nor jump is tallied as protection.
        const char* kind = power->kind() == PowerUpKind::Speed ? "speed" : power->kind() == PowerUpKind::Jump ? "jump" : "protection";
        note(kind, power->isUsed);
      }
    }
  });
  return tallies;
}

std::string flag(bool on) { return on ? "1" : "0"; }

// Collects the state of all three effects under dotted names. It needs all three instances: if one
// is missing it throws, even when the caller wants a value of another.
std::map<std::string, std::string> effectValues() {
  const player_speed* speed = player_speed::Instance();
  const player_jump* jump = player_jump::Instance();
  const player_protected* protection = player_protected::Instance();
  if (speed == nullptr || jump == nullptr || protection == nullptr) throw ConsoleError("no power-up effects on a ball in this scene");
  // The stream writes a radius of 100 as "100", where std::to_string would turn a float into
  // "100.000000".
  std::ostringstream radius;
  radius << protection->radius();
  // Flags become "1" or "0". Without a shield the smashed count reads 0, and passing is derived
  // from the layer the ball's object is on at this moment.
  return {{"speed.activity", flag(speed->isActivity)},      {"speed.ability", flag(speed->isAbility)},
          {"jump.activity", flag(jump->isActivity)},        {"jump.ability", flag(jump->isAbility)},
          {"protection.activity", flag(protection->isActivity)}, {"protection.ability", flag(protection->isAbility)},
          {"protection.radius", radius.str()},
          {"protection.smashed", std::to_string(protection->shield != nullptr ? protection->shield->smashed() : 0)},
          {"protection.passing", flag(protection->gameObject().layer() == player_protected::kProtectedLayer)}};
}

// Finds a value by its exact name. An unknown name throws with the full list of valid ones, in
// alphabetical order because the map is sorted; what names the sort of value in that message.
std::string lookUp(const std::map<std::string, std::string>& values, const std::string& name, const char* what) {
  auto it = values.find(name);
  if (it != values.end()) return it->second;
  std::string known;
  for (const auto& [key, value] : values) known += " " + key;
  throw ConsoleError(std::string("no ") + what + " \"" + name + "\"; known:" + known);
}

}  // namespace

// Builds the one-line summary from a single walk of the scene. The power-up figure is the sum of
// its three kinds: speed 1/1, jump 0/2 and protection 1/1 give "power-ups 2/4".
std::string describePickups(const Scene& scene) {
  auto tallies = pickupTallies(scene);
  auto part = [&](const char* kind) { return std::to_string(tallies[kind].taken) + "/" + std::to_string(tallies[kind].placed); };
  const int powerTaken = tallies["speed"].taken + tallies["jump"].taken + tallies["protection"].taken;
  const int powerPlaced = tallies["speed"].placed + tallies["jump"].placed + tallies["protection"].placed;
  std::string text = "gold " + part("gold") + ", stars " + part("star") + ", power-ups " + std::to_string(powerTaken) +
                     "/" + std::to_string(powerPlaced) + " (speed " + part("speed") + ", jump " + part("jump") +
                     ", protection " + part("protection") + "), artifact " + part("artifact");
  // Crystals are mentioned only when the course has some, unlike the other kinds, which appear
  // even as 0/0.
  if (tallies["crystal"].placed > 0) text += ", crystals " + part("crystal");
  return text;
}

void registerPickupVerbs(Console& console) {
  // An offset in world units puts the ball beside an object: off the course, say.
  console.addVerb("ball-to", "ball-to PATH [DX DY DZ]", [](Console& c, const Tokens& a) {
    // Either the path alone or the path with all three offsets; a partial offset is refused before
    // anything moves.
    if (a.size() != 1 && a.size() != 4) throw ConsoleError("expected: ball-to PATH [DX DY DZ]");
    player_control* ball = player_control::Instance();
    if (ball == nullptr) throw ConsoleError("no ball in this scene");
    glm::vec3 offset(0.0f);
    if (a.size() == 4)
      offset = {Records::parseFloat(a[1]), Records::parseFloat(a[2]), Records::parseFloat(a[3])};
    // The offset is added in world axes, so the target object's rotation does not turn it.
    ball->teleportPlayer(c.object(a[0]).worldPosition() + offset);
  });
  console.addPrinter("pickups", "pickups", [](Console& c, const Tokens&) {
    c.out() << "pickups " << describePickups(c.scene()) << '\n';
  });
  console.addPrinter("effects", "effects", [](Console& c, const Tokens&) {
    c.out() << "effects";
    for (const auto& [name, value] : effectValues()) c.out() << ' ' << name << ' ' << value;
    c.out() << '\n';
  });
  // The current value goes first into the comparison, then the operator and the expected value.
  // The outcome's text carries the current value, so the result shows what was found.
  console.addExpectation("effect", 3, "effect NAME OP VALUE", [](Console&, const Tokens& a) {
    const std::string value = lookUp(effectValues(), a[0], "effect value");
    return Console::Outcome{Console::compare(value, a[1], a[2]), "effect " + a[0] + " " + value};
  });
  console.addExpectation("pickups", 3, "pickups KIND OP N", [](Console& c, const Tokens& a) {
    std::map<std::string, std::string> taken;
    // Only the taken counts are compared, turned into text so that lookUp can serve here too. The
    // placed counts are left to the printer.
    for (const auto& [kind, tally] : pickupTallies(c.scene())) taken[kind] = std::to_string(tally.taken);
    const std::string value = lookUp(taken, a[0], "pickup kind");
    return Console::Outcome{Console::compare(value, a[1], a[2]), "pickups " + a[0] + " " + value};
  });
}

}  // namespace rb
