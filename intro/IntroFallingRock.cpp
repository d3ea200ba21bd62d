/*
 * Moves a rock by simple per-frame physics: startFall arms it, and update passes the frame time to
 * advance, which applies gravity, spin, bounce and friction until the rock rests.
 */
#include "intro/IntroFallingRock.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace rb {

void IntroFallingRock::awake() { bind("startFall", [this] { startFall(); }); }

void IntroFallingRock::startFall() {
  // falling_ stays set once the rock rests, so a repeated call does not restart the fall.
  if (falling_) return;
  falling_ = true;
  resting_ = false;
  velocity_ = startVelocity;
}

void IntroFallingRock::update() { advance(static_cast<float>(time().deltaTime())); }

void IntroFallingRock::advance(float dt) {
  if (!falling_ || resting_ || dt <= 0.0f) return;
  Transform& tr = gameObject().transform();
  velocity_.y -= gravity * dt;
  tr.position += velocity_ * dt;
  const float speed = glm::length(velocity_);
  // The floor of 1 avoids dividing by zero when the start velocity is zero.
  const float startSpeed = std::max(glm::length(startVelocity), 1.0f);
  tr.rotation = glm::quat(glm::radians(spin * dt * (speed / startSpeed))) * tr.rotation;
  const float ground = groundAt ? groundAt(tr.position.x, tr.position.z) + radius : groundY;
  if (tr.position.y > ground) return;
  tr.position.y = ground;
  // With bounce 0.4, landing at -50 rebounds at 20, below the hop limit of 30.
  if (velocity_.y < 0.0f) velocity_.y = -velocity_.y * bounce;
  const float keep = std::max(0.0f, 1.0f - groundFriction * dt);
  velocity_.x *= keep;
  velocity_.z *= keep;
  // Too slow to hop again: it lies where it stopped.
  if (velocity_.y < 30.0f && glm::length(glm::vec2(velocity_.x, velocity_.z)) < 20.0f) {
    velocity_ = glm::vec3(0.0f);
    resting_ = true;
  }
}

}  // namespace rb
