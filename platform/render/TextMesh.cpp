#include "platform/render/TextMesh.h"

#include "platform/core/GameObject.h"

namespace rb {

bool TextMesh::worldBounds(BoundingSphere& bounds) const {
  if (text.empty()) return false;
  const glm::mat4 world = gameObject().worldMatrix();
  const float scale = glm::length(glm::vec3(world[0]));
  bounds.centre = glm::vec3(world[3]);
  // Wide enough for the text: about 0.6 line heights per character.
  bounds.radius = characterSize * scale * (0.6f * static_cast<float>(text.size()) + 1.0f);
  return true;
}

bool TextMesh::setAnimatedProperty(std::string_view property, float value) {
  if (property == "alpha" || property == "color.a") color.a = value;
  else if (property == "color.r") color.r = value;
  else if (property == "color.g") color.g = value;
  else if (property == "color.b") color.b = value;
  else return false;
  return true;
}

}  // namespace rb
