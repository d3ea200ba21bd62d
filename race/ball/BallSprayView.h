#pragma once
// Draws what the ball controller keeps as state: its ground and side sprays as particle effects
// and its speed trails as ribbons. It lives on an object of its own that follows the ball
// without rolling with it, so the sprays keep pointing up and back; the effect bursts of
// player_boom hang from the same object.
#include <vector>

#include "platform/core/Component.h"

namespace rb {

class ParticleSystem;
class TrailRenderer;
class player_control;
struct BallSpray;

class BallSprayView : public Component {
  RB_COMPONENT(BallSprayView)

 public:
  player_control* ball = nullptr;
  ParticleSystem* ground = nullptr;
  ParticleSystem* left = nullptr;
  ParticleSystem* right = nullptr;
  std::vector<TrailRenderer*> trails;  // one per trail of the controller
  float ballRadius = 5.0f;

  void update() override;

 private:
  static void show(const BallSpray& spray, ParticleSystem* effect);
};

}  // namespace rb
