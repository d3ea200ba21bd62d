/*
 * Keeps enabled lights listed per scene, so that the renderer can ask for the first one and its
 * direction.
 */
#include "platform/render/Light.h"

#include "platform/core/Scene.h"

namespace rb {

glm::vec3 Light::direction() const {
  // The zero w drops the object's translation; normalizing removes its scale.
  return glm::normalize(glm::vec3(gameObject().worldMatrix() * glm::vec4(0.0f, 0.0f, -1.0f, 0.0f)));
}

Light* Light::main(const Scene& scene) {
  const std::vector<Light*>& lights = SceneRegistry<Light>::membersOf(scene);
  return lights.empty() ? nullptr : lights.front();
}

void Light::onEnable() {
  // The check keeps a repeated enable from listing the light twice.
  if (!registration_.listed()) registration_ = SceneRegistry<Light>::of(scene()).add(*this);
}

// Assigning an empty registration gives up the light's place in the list.
void Light::onDisable() { registration_ = {}; }

bool Light::setAnimatedProperty(std::string_view property, float value) {
  if (property == "intensity") intensity = value;
  else if (property == "shadowStrength") shadowStrength = value;
  else if (property == "color.r") color.r = value;
  else if (property == "color.g") color.g = value;
  else if (property == "color.b") color.b = value;
  else return false;
  return true;
}

}  // namespace rb
