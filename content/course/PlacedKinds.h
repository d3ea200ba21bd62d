#pragma once
// Every kind of placed object a course file may name, with the tag, collider and look the
// builder gives it. Behaviour comes from CourseHooks::kinds.
#include <glm/glm.hpp>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

enum class KindShape {
  None,          // a marker (paths, views): an object and its parameters only
  TriggerBox,    // a zone
  TriggerSphere, // a pick-up
  SolidBox,      // an obstacle
  SolidSphere,
};

enum class KindLook { None, StartGate, FinishArch, Water, Fence, Tree, Boulder, Gold, Star, PowerUp, Artifact,
                      Crystal, Mine, Crate, Bomb, TeleportGate, Energy, LaserMine };

struct KindSpec {
  std::string_view kind;
  std::string_view tag;
  KindShape shape;
  KindLook look;
  glm::vec3 size;            // default box size (w, h, d) or sphere radius in x
  std::string_view param;    // a parameter the kind needs ("" for none)
  std::vector<std::string_view> values;  // the values it may take (empty: any text)
};

const std::vector<KindSpec>& placedKinds();
const KindSpec* findKind(std::string_view kind);
std::string knownKindList();

}  // namespace rb
