#include "platform/render/Light.h"

#include "platform/core/Scene.h"

namespace rb {

glm::vec3 Light::direction() const {
  return glm::normalize(glm::vec3(gameObject().worldMatrix() * glm::vec4(0.0f, 0.0f, -1.0f, 0.0f)));
}

Light* Light::main(const Scene& scene) {
  Light* found = nullptr;
  scene.forEachObject([&](GameObject& object) {
    if (found != nullptr) return;
    if (auto* light = object.getComponent<Light>(); light != nullptr && light->isActiveAndEnabled()) found = light;
  });
  return found;
}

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
