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
  return setColorProperty(color, property, value);
}

}  // namespace rb
