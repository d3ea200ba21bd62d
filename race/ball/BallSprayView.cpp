/*
 * Copies the controller's effect state to the particle systems and ribbons on each update and
 * keeps their object at the ball's lowest point. It only reads the ball, so nothing flows back.
 */
#include "race/ball/BallSprayView.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "race/ball/player_control.h"

namespace rb {

void BallSprayView::update() {
  if (ball == nullptr) return;
  gameObject().setWorldPosition(ball->playerPosition() - glm::vec3(0.0f, ballRadius, 0.0f));
  show(ball->groundSpray, ground);
  show(ball->leftSpray, left);
  show(ball->rightSpray, right);
  for (std::size_t i = 0; i < trails.size() && i < ball->trails.size(); ++i) {
    const BallTrail& state = ball->trails[i];
    TrailRenderer* trail = trails[i];
    trail->startWidth = state.startWidth;
    trail->endWidth = state.endWidth;
    trail->setEnabled(state.shown);
  }
}

void BallSprayView::show(const BallSpray& spray, ParticleSystem* effect) {
  if (effect == nullptr) return;
  // All three flags must be set to emit. The effect is touched only when this differs from what it
  // does now, and stopping lets living particles fade.
  const bool emit = spray.active && spray.playing && spray.emitting;
  if (emit && !effect->isEmitting()) effect->play(false);
  if (!emit && effect->isEmitting()) effect->stop(false, StopBehavior::StopEmitting);
}

}  // namespace rb
