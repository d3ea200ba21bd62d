#include "platform/render/SpriteRenderer.h"

#include "platform/core/GameObject.h"

namespace rb {

bool SpriteRenderer::worldBounds(BoundingSphere& bounds) const {
  const glm::mat4 world = gameObject().worldMatrix();
  const float scale = std::max(glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])));
  bounds.centre = glm::vec3(world[3]);
  bounds.radius = 0.5f * glm::length(size) * scale;
  return true;
}

bool SpriteRenderer::setAnimatedProperty(std::string_view property, float value) {
  if (property == "alpha" || property == "color.a") color.a = value;
  else if (property == "color.r") color.r = value;
  else if (property == "color.g") color.g = value;
  else if (property == "color.b") color.b = value;
  else return false;
  return true;
}

}  // namespace rb
