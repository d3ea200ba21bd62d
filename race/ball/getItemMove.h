#pragma once
// The magnet of a pickup: when the player's ball enters its zone, the pickup (`target`) is drawn
// to the ball, faster every frame, and the highlight beam over it (if any) sinks away.
//
// Scene set-up: col (this object's trigger zone, the magnet range), target (the pickup object
// it moves), mesh_highlight (optional: the beam's renderer, on an object of its own under the
// pickup, starting at local height 0).
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace rb {

class Collider;
class Renderer;

class getItemMove : public Component {
  RB_COMPONENT(getItemMove)

 public:
  static constexpr float kStartSpeed = 5.0f;      // smooth time factor at the start
  static constexpr float kSpeedLoss = 10.0f;      // of that factor per second
  static constexpr float kBeamSinkSpeed = 70.0f;  // units per second
  static constexpr float kBeamGoneHeight = -45.0f;

  Collider* col = nullptr;
  GameObject* target = nullptr;
  Renderer* mesh_highlight = nullptr;
  float speed = kStartSpeed;
  glm::vec3 velocity{0.0f};  // the smoothing state
  bool isMove = false;
  bool isHighlight = false;

  getItemMove();

  void start() override;
  void update() override;
  void onTriggerEnter(GameObject& other) override;

  // The pickup was taken: it stops following (the beam still sinks away).
  void stopMove();
  // The pickup was used up: the magnet stops for good.
  void switchOff();

 private:
  void follow(float dt);
  void sinkBeam(float dt);
};

// Critically damped smoothing toward target: returns the new position and updates velocity.
glm::vec3 smoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float dt);

}  // namespace rb
