/*
 * Turns its object each frame in proportion to the time passed: 180 degrees per second over 1/60 s
 * is 3 degrees.
 */
#include "content/course/PickupSpin.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace rb {

void PickupSpin::update() {
  const float angle = glm::radians(degreesPerSecond) * static_cast<float>(time().deltaTime());
  Transform& t = gameObject().transform();
  // Multiplying on the right turns about the object's own Y axis, so a tilted look keeps its tilt.
  t.rotation = t.rotation * glm::angleAxis(angle, glm::vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace rb
