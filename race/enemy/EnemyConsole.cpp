/*
 * Makes the rival's looks, sounds and help text readable as named text values, and lets the
 * console move the rival. Printing and expecting both build a fresh map through enemyValues, so
 * they see the same fields at the time of the call. Most of the code gathers those fields from
 * components found in the scene; parts that are absent give "none", "0" or no field, depending on
 * the field.
 */
#include "race/enemy/EnemyConsole.h"

#include <iomanip>
#include <map>
#include <sstream>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/console/Console.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "race/enemy/AudioEnemyManager.h"
#include "race/enemy/playerEnemy_isAir.h"
#include "race/enemy/player_EnemyBoom.h"
#include "race/enemy/player_enemy_help.h"
#include "race/enemy/player_enemy_visibility.h"
#include "store/Records.h"

namespace rb {

namespace {

using Tokens = Console::Tokens;
using Values = std::map<std::string, std::string>;

std::string number(double v) {
  std::ostringstream out;
  // Six significant digits hide float noise: a float 0.3, widened to double, is slightly off but
  // still prints as 0.3.
  out << std::setprecision(6) << v;
  return out.str();
}

std::string emitting(const ParticleSystem* effect) {
  // A missing effect reads as "0", the same as one that is not emitting.
  return effect != nullptr && effect->isEmitting() ? "1" : "0";
}

std::string stateOf(const AudioSource* source) {
  if (source == nullptr) return "none";
  if (source->isPlaying()) return "playing";
  return source->isPaused() ? "paused" : "stopped";
}

// Finds the rival by its player_EnemyBoom component and throws if there is none, so callers can
// use the reference without a check.
GameObject& enemyBall(Console& c) {
  auto* boom = c.scene().findComponent<player_EnemyBoom>();
  if (boom == nullptr) throw ConsoleError("no enemy ball in this scene");
  return boom->gameObject();
}

void addLooks(Console& c, Values& values) {
  const auto* fade = c.scene().findComponent<player_enemy_visibility>();
  // The second layer exists just when mat has two or more entries; with one, alpha is a number and
  // alpha2 is "none".
  const bool twoLayers = fade != nullptr && fade->mat.size() > 1;
  values["alpha"] = fade != nullptr && !fade->mat.empty() ? number(fade->mat[0]->getFloat("_Alpha")) : "none";
  values["alpha2"] = twoLayers ? number(fade->mat[1]->getFloat("_Alpha")) : "none";
  const auto* air = c.scene().findComponent<playerEnemy_isAir>();
  values["grounded"] = air != nullptr && air->grounded() ? "1" : "0";
  values["trail"] = air != nullptr ? number(air->firstTrailWidth()) : "none";
  values["dust"] = emitting(air != nullptr ? air->spr : nullptr);
  const auto* boom = c.scene().findComponent<player_EnemyBoom>();
  if (boom == nullptr) return;
  values["trail-spr"] = emitting(boom->spr);
  values["protection"] = emitting(boom->spr1);
  values["jump"] = emitting(boom->spr2);
  values["speed"] = emitting(boom->spr3);
  values["gold"] = emitting(boom->spr_gold);
  values["star"] = emitting(boom->spr_star);
  values["water"] = emitting(boom->spr_water);
}

void addSounds(Console& c, Values& values) {
  const auto* sounds = c.scene().findComponent<AudioEnemyManager>();
  if (sounds == nullptr) return;
  // The names here become parts of field names: "speed" gives sound-speed and volume-speed.
  // Renaming one changes what expect enemy accepts.
  const std::pair<const char*, const AudioSource*> named[] = {
      {"speed", sounds->item_speed}, {"protected", sounds->item_protected}, {"jump", sounds->item_jump},
      {"star", sounds->item_star},   {"water", sounds->water_run},          {"go", sounds->sound_go}};
  for (const auto& [name, source] : named) {
    values[std::string("sound-") + name] = stateOf(source);
    values[std::string("volume-") + name] = source != nullptr ? number(source->volume()) : "none";
  }
  // Starts true and is cleared by a source that is null or not spatial, so one unassigned sound
  // already gives "0". An empty gold list changes nothing, as its loop does not run.
  bool positioned = true;
  for (const auto& [name, source] : named) positioned &= source != nullptr && source->spatial();
  for (const AudioSource* source : sounds->gold) positioned &= source != nullptr && source->spatial();
  values["sounds-positioned"] = positioned ? "1" : "0";
  bool goldPlaying = false;
  for (const AudioSource* source : sounds->gold) goldPlaying |= source != nullptr && source->isPlaying();
  values["sound-gold"] = goldPlaying ? "1" : "0";
}

void addHelp(Console& c, Values& values) {
  const auto* help = c.scene().findComponent<player_enemy_help>();
  // Without a help component the three help fields are left out, so expecting one of them is
  // reported as an unknown field and not as a failed comparison.
  if (help == nullptr) return;
  values["help-active"] = help->gameObject().activeInHierarchy() ? "1" : "0";
  values["help-alpha"] = help->text != nullptr ? number(help->text->color.a) : "none";
  values["help-backing"] = help->mat != nullptr ? number(help->mat->getFloat("_Alpha")) : "none";
}

Values enemyValues(Console& c) {
  // Called for its exception alone: without a rival the command stops here instead of reporting a
  // map of defaults.
  enemyBall(c);
  Values values;
  addLooks(c, values);
  addSounds(c, values);
  addHelp(c, values);
  return values;
}

void placeEnemy(Console& c, const Tokens& a) {
  GameObject& enemy = enemyBall(c);
  // Reads three tokens from index i on; the token count must be checked before it is called.
  const auto at = [&](std::size_t i) {
    return glm::vec3(Records::parseFloat(a[i]), Records::parseFloat(a[i + 1]), Records::parseFloat(a[i + 2]));
  };
  // The count of tokens picks the form: 1 is a path, 4 a path with an offset, 3 a world point.
  // With PATH 0 2 0 the rival lands 2 units along y from the object's position.
  if (a.size() == 1 || a.size() == 4) {
    enemy.setWorldPosition(c.object(a[0]).worldPosition() + (a.size() == 4 ? at(1) : glm::vec3(0.0f)));
    return;
  }
  if (a.size() != 3) throw ConsoleError("expected: enemy-place PATH [DX DY DZ] | X Y Z");
  enemy.setWorldPosition(at(0));
}

}  // namespace

void registerEnemyVerbs(Console& console) {
  console.addPrinter("enemy", "enemy", [](Console& c, const Tokens&) {
    // The map is ordered by key, so the fields come out on one line in alphabetical order,
    // whatever order they were added in.
    for (const auto& [name, value] : enemyValues(c)) c.out() << name << ' ' << value << ' ';
    c.out() << '\n';
  });
  console.addExpectation("enemy", 3, "enemy FIELD OP VALUE", [](Console& c, const Tokens& a) {
    const Values values = enemyValues(c);
    const auto it = values.find(a[0]);
    // Lists the fields present at this moment, so a mistyped name can be corrected from the
    // message.
    if (it == values.end()) {
      std::string known;
      for (const auto& [name, value] : values) known += " " + name;
      throw ConsoleError("no enemy value \"" + a[0] + "\"; known:" + known);
    }
    // "none" fails with whatever operator is given: alpha != 1 does not hold when there is no
    // material to read.
    return Console::Outcome{it->second != "none" && Console::compare(it->second, a[1], a[2]),
                            "enemy " + a[0] + " " + it->second};
  });
  console.addVerb("enemy-place", "enemy-place PATH [DX DY DZ] | X Y Z", placeEnemy);
}

}  // namespace rb
