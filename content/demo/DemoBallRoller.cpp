/*
 * Moves the ball by distance alone: update advances distance_, place converts it to a point
 * through lineAt, and the actual movement then turns the body.
 */
#include "content/demo/DemoBallRoller.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "content/demo/DemoCourse.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/TrailRenderer.h"

namespace rb::demo {

namespace {

glm::vec3 lineAt(float s) {
  // The course runs towards negative z, with a sideways weave of 45 units.
  const float z = -s;
  return centreAt(z) + glm::vec3(45.0f * std::sin(s / 650.0f), kBallRadius, 0.0f);
}

}  // namespace

void DemoBallRoller::start() { place(); }

void DemoBallRoller::place() {
  gameObject().transform().position = lineAt(distance_);
}

void DemoBallRoller::update() {
  const float dt = static_cast<float>(time().deltaTime());
  speed_ = std::min(cruiseSpeed, speed_ + acceleration * dt);
  const glm::vec3 before = gameObject().transform().position;
  distance_ += speed_ * dt;
  if (distance_ > kTrackLength - 600.0f) {
    // Speed carries over the restart. The trail is cleared so it does not streak back up the
    // course, and returning early keeps the jump from spinning the body.
    distance_ = 300.0f;
    place();
    if (auto* trail = gameObject().getComponentInChildren<TrailRenderer>()) trail->clear();
    return;
  }
  place();
  const glm::vec3 moved = gameObject().transform().position - before;
  const float length = glm::length(moved);
  if (length > 1e-4f) {
    const glm::vec3 axis = glm::cross(glm::vec3(0, 1, 0), moved / length);
    GameObject* body = gameObject().findChild("Body");
    if (glm::length(axis) > 1e-4f && body != nullptr) {
      Transform& t = body->transform();
      // Rolling without slipping turns by distance over radius, and renormalising stops rounding
      // errors building up.
      t.rotation = glm::normalize(glm::angleAxis(length / kBallRadius, glm::normalize(axis)) * t.rotation);
    }
  }
}

}  // namespace rb::demo
