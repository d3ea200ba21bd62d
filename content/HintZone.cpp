/*
 * Builds a hint zone from two objects, a sphere trigger with its HelpInfo and a child sign, and
 * derives the zone's name and the sign's text from the same hint type so that they agree.
 */
#include "content/HintZone.h"

#include <array>

#include "localization/LangMeshText.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/TextMesh.h"

namespace rb {

// Indexed by the enum's number, so the ids must keep the order of HelpInfo::helpType. A value
// outside 0 to 9 makes `at` throw std::out_of_range.
std::string hintTextId(HelpInfo::helpType type) {
  static constexpr std::array<const char*, 10> kIds = {
      "hint_magnet", "hint_magnet_spec", "hint_jump",     "hint_water",    "hint_bombs",
      "hint_teleport", "hint_collect",   "hint_laser",    "hint_artifact", "hint_activity"};
  return kIds.at(static_cast<std::size_t>(type));
}

HelpInfo& addHintZone(Scene& scene, HelpInfo::helpType type, glm::vec3 at, float radius) {
  GameObject& zone = scene.createObject("Hint_" + hintTextId(type));
  zone.transform().position = at;
  auto& trigger = zone.addComponent<SphereCollider>();
  trigger.radius = radius;
  trigger.isTrigger = true;
  auto& help = zone.addComponent<HelpInfo>(type);
  help.col = &trigger;
  GameObject& sign = zone.createChild("Sign");
  sign.transform().position = {0.0f, 120.0f, 0.0f};
  auto& text = sign.addComponent<TextMesh>(hintTextId(type));
  text.characterSize = 24.0f;
  text.billboard = true;
  sign.addComponent<LangMeshText>(hintTextId(type));
  return help;
}

}  // namespace rb
