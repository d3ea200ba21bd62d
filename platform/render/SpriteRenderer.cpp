/*
 * Gives sprites their bounding sphere and their animated colour.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/GameObject.h"

namespace rb {

bool SpriteRenderer::worldBounds(BoundingSphere& bounds) const {
  const glm::mat4 world = gameObject().worldMatrix();
  const float scale = std::max(glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])));
  bounds.centre = glm::vec3(world[3]);
  // Half the diagonal holds the quad however it is turned, billboards included: 10 by 10 at scale
  // 1 gives about 7.07.
  bounds.radius = 0.5f * glm::length(size) * scale;
  return true;
}

bool SpriteRenderer::setAnimatedProperty(std::string_view property, float value) {
  return setColorProperty(color, property, value);
}

}  // namespace rb
