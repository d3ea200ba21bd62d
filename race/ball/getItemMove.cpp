/*
 * Pulls a pickup to the ball once the ball enters the zone, while the highlight beam sinks. The
 * trigger sets isMove and isHighlight and turns updates on; each motion clears its own flag, and
 * whichever ends last turns updates off again.
 */
#include "race/ball/getItemMove.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "race/ball/player_control.h"

namespace rb {

glm::vec3 smoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float dt) {
  if (dt <= 0.0f) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x) without calling exp. With smoothTime 0.096 and dt 0.02, x is about 0.417
  // and decay about 0.66, so a pickup at rest closes roughly 7% of the gap in that step.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const glm::vec3 change = current - target;
  const glm::vec3 temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  glm::vec3 result = target + (change + temp) * decay;
  // Never overshoot: once past the target, stop on it.
  if (glm::dot(target - current, result - target) > 0.0f) {
    result = target;
    velocity = glm::vec3(0.0f);
  }
  return result;
}

getItemMove::getItemMove() {
  bind("stopMove", [this] { stopMove(); });
}

void getItemMove::start() {
  if (col == nullptr) col = gameObject().getComponent<Collider>();
  setEnabled(false);
}

void getItemMove::onTriggerEnter(GameObject& other) {
  if (other.tag() != "Player" || isMove || col == nullptr || !col->enabled()) return;
  // Closing the zone keeps a second entry from restarting the pull.
  col->setEnabled(false);
  isMove = true;
  setEnabled(true);
  if (mesh_highlight != nullptr) isHighlight = true;
}

void getItemMove::update() {
  const float dt = static_cast<float>(time().deltaTime());
  if (isMove) follow(dt);
  if (isHighlight) sinkBeam(dt);
}

void getItemMove::follow(float dt) {
  speed -= kSpeedLoss * dt;
  const player_control* ball = player_control::Instance();
  if (ball == nullptr || target == nullptr) return;
  // The smooth time is speed * dt, so it shrinks as speed falls from 5 by 10 per second. After
  // about 0.5 s it reaches zero and then goes negative, where smoothDamp holds it at 0.0001.
  target->setWorldPosition(smoothDamp(target->worldPosition(), ball->playerPosition(), velocity, speed * dt, dt));
}

void getItemMove::sinkBeam(float dt) {
  Transform& beam = mesh_highlight->gameObject().transform();
  beam.position.y -= kBeamSinkSpeed * dt;
  if (beam.position.y >= kBeamGoneHeight) return;
  mesh_highlight->setEnabled(false);
  isHighlight = false;
  if (!isMove) setEnabled(false);
}

void getItemMove::stopMove() {
  isMove = false;
  if (!isHighlight) setEnabled(false);
}

void getItemMove::switchOff() {
  // Unlike stopMove, this also closes the zone, so a magnet that had not started yet cannot start
  // later.
  if (col != nullptr) col->setEnabled(false);
  isMove = false;
  if (!isHighlight) setEnabled(false);
}

}  // namespace rb
