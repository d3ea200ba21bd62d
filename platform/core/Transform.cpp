/*
 * Builds the matrix that scales a point first, then rotates, then moves it.
 */
#include "platform/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace rb {

glm::mat4 Transform::localMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
  m *= glm::mat4_cast(rotation);
  return glm::scale(m, scale);
}

}  // namespace rb
