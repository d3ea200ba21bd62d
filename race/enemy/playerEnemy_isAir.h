#pragma once
// The enemy ball's ground sensor, a zone a little larger than the ball: while it touches the
// ground the rival throws dust and its trails narrow away (0.1 of the full width every 0.05 s);
// 0.4 s after it leaves the ground the dust stops and the trails widen (0.05 every 0.05 s) up
// to show_trail. The player's ball and the shadow ball are no ground, and nor is a zone (a
// pickup, the finish line, water): only solid surfaces count, and the rival is airborne once
// it has left the last of them.
//
// trail_width, hide_trail and show_trail are fractions of the trails' authored width.
// Scene set-up: spr (the dust, on the enemy ball), trails.
#include <vector>

#include "platform/core/Component.h"

namespace rb {

class ParticleSystem;
class TrailRenderer;

class playerEnemy_isAir : public Component {
  RB_COMPONENT(playerEnemy_isAir)

 public:
  static constexpr double kStep = 0.05;
  static constexpr double kAirDelay = 0.4;

  ParticleSystem* spr = nullptr;
  std::vector<TrailRenderer*> trails;
  float trail_width = 0.0f;
  float hide_trail = 0.0f;
  float show_trail = 0.5f;

  playerEnemy_isAir();
  void awake() override;
  void onTriggerEnter(GameObject& other) override;
  void onTriggerExit(GameObject& other) override;

  bool grounded() const { return grounds_ > 0; }
  // The first trail's width as a fraction of its authored width.
  float firstTrailWidth() const;

 private:
  static bool isGround(const GameObject& other);
  void landed();
  void tookOff();
  void hideStep();
  void showStep();
  void setTrails(float width);

  std::vector<float> authoredWidths_;
  int grounds_ = 0;
};

}  // namespace rb
