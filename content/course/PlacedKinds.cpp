/*
 * Holds the table of everything that can be placed on a course, and looks kinds up in it by name.
 * Both the search and the printed list read the same table, so a new row is found and listed
 * without further changes here. A row ties a kind to its tag, collision shape, look and size, and
 * for some kinds to a named setting with a list of words.
 */
#include "content/course/PlacedKinds.h"

namespace rb {

// The table is built on the first call and lives until the program ends, so references and
// pointers into it stay valid.
const std::vector<KindSpec>& placedKinds() {
  using S = KindShape;
  using L = KindLook;
  // Rows are filled by position, so their values must keep the order of KindSpec's members. Sphere
  // rows use only the first of the three size numbers and leave the others at 0. Some rows name a
  // setting but give an empty list, as show_switch does with "target".
  static const std::vector<KindSpec> kinds = {
      // The course itself.
      {"start_gate", "Untagged", S::None, L::StartGate, {0, 0, 0}, "", {}},
      {"finish_line", "Finish", S::TriggerBox, L::FinishArch, {0, 400, 40}, "", {}},
      {"game_over_zone", "GameOver", S::TriggerBox, L::None, {2000, 200, 2000}, "", {}},
      // Hazards.
      {"water", "water", S::TriggerBox, L::Water, {0, 60, 600}, "", {}},
      {"fence", "breakWall", S::SolidBox, L::Fence, {300, 60, 12}, "", {}},
      {"tree_obstacle", "breakWall", S::SolidBox, L::Tree, {40, 600, 40}, "", {}},
      {"gate_obstacle", "breakWall", S::SolidBox, L::Fence, {240, 160, 20}, "", {}},
      {"boulder", "breakWall_rock", S::SolidSphere, L::Boulder, {60, 0, 0}, "", {}},
      {"mine", "Untagged", S::TriggerSphere, L::Mine, {25, 0, 0}, "", {}},
      {"falling_rock", "breakWall_rock", S::SolidSphere, L::Boulder, {80, 0, 0}, "", {}},
      {"loose_body", "Untagged", S::SolidBox, L::Crate, {40, 40, 40}, "", {}},
      {"grass", "Untagged", S::TriggerBox, L::None, {0, 80, 800}, "", {}},
      // Pick-ups.
      {"gold", "Untagged", S::TriggerSphere, L::Gold, {15, 0, 0}, "", {}},
      {"star", "Untagged", S::TriggerSphere, L::Star, {20, 0, 0}, "", {}},
      {"powerup", "Untagged", S::TriggerSphere, L::PowerUp, {25, 0, 0}, "power", {"speed", "jump", "protection"}},
      {"magnet_zone", "Untagged", S::TriggerBox, L::None, {0, 300, 800}, "power", {"speed", "jump", "protection"}},
      {"artifact", "Untagged", S::TriggerSphere, L::Artifact, {25, 0, 0}, "", {}},
      {"crystal", "Untagged", S::TriggerSphere, L::Crystal, {20, 0, 0}, "", {}},
      {"gold_run", "Untagged", S::None, L::None, {0, 0, 0}, "", {}},  // read as its coins
      // Zones of scripted events.
      {"trick_zone", "Untagged", S::TriggerBox, L::None, {0, 300, 200}, "", {}},
      {"speed_trap", "Untagged", S::TriggerBox, L::None, {0, 200, 100}, "", {}},
      {"slowmo_zone", "Untagged", S::TriggerBox, L::None, {0, 300, 200}, "", {}},
      {"break_point", "Untagged", S::TriggerBox, L::None, {0, 300, 100}, "", {}},
      {"hint_zone", "Untagged", S::TriggerBox, L::None, {0, 300, 200}, "hint", {"magnet", "jump"}},
      {"stop_zone", "Untagged", S::TriggerBox, L::None, {0, 300, 200}, "topic", {"grass", "gold", "speed", "artifact"}},
      {"show_switch", "Untagged", S::TriggerBox, L::None, {0, 300, 100}, "target", {}},
      {"hide_switch", "Untagged", S::TriggerBox, L::None, {0, 300, 100}, "target", {}},
      {"rock_trigger", "Untagged", S::TriggerBox, L::None, {0, 300, 100}, "", {}},
      {"mission_zone", "Untagged", S::TriggerBox, L::None, {0, 300, 200}, "", {}},
      {"mission_item", "Untagged", S::TriggerSphere, L::Crate, {25, 0, 0}, "", {}},
      // Special missions (their objects are off outside a mission race).
      {"spec_bomb", "Untagged", S::TriggerSphere, L::Bomb, {28, 0, 0}, "", {}},
      {"spec_teleport", "Untagged", S::TriggerBox, L::TeleportGate, {360, 320, 40}, "", {}},
      {"spec_energy_pickup", "Untagged", S::TriggerSphere, L::Energy, {20, 0, 0}, "", {}},
      {"spec_laserBoom", "Untagged", S::TriggerSphere, L::LaserMine, {200, 0, 0}, "", {}},
      {"rock_set", "Untagged", S::TriggerBox, L::None, {0, 300, 200}, "sequence", {"level_05", "level_06", "level_08"}},
      {"artifact_door", "Untagged", S::TriggerBox, L::None, {0, 400, 300}, "", {}},
      {"open_block", "Untagged", S::TriggerSphere, L::None, {300, 0, 0}, "", {}},
      // Markers.
      {"enemy_path", "Untagged", S::None, L::None, {0, 0, 0}, "", {}},
      {"camera_view", "Untagged", S::None, L::None, {0, 0, 0}, "view", {}},
  };
  return kinds;
}

// The match is exact, upper and lower case included: "spec_laserBoom" is found, "spec_laserboom"
// gives nullptr. The first match wins, so a second row with the same name would never be reached.
// The loop must go by reference, because the address of the row itself is returned.
const KindSpec* findKind(std::string_view kind) {
  for (const KindSpec& spec : placedKinds())
    if (spec.kind == kind) return &spec;
  return nullptr;
}

// Names come in table order, starting "start_gate, finish_line, game_over_zone".
std::string knownKindList() {
  std::string list;
  for (const KindSpec& spec : placedKinds()) {
    // The separator goes before each name but the first, so none trails at the end.
    if (!list.empty()) list += ", ";
    list += spec.kind;
  }
  return list;
}

}  // namespace rb
