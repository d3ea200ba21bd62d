#pragma once
// A rock of the intro that lies still until told to fall ("startFall"): then it drops under
// gravity, tumbling, bounces on the ground below it (a fixed height or the terrain's) and rolls
// to a stop. The intro's own stand-in for the course's falling-rock hazard.
#include <functional>
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace rb {

class IntroFallingRock : public Component {
  RB_COMPONENT(IntroFallingRock)

 public:
  glm::vec3 startVelocity{0.0f};  // world units per second, given when it starts to fall
  float gravity = 981.0f;         // world units per second squared
  float groundY = 0.0f;           // the height its centre comes to rest at
  float radius = 0.0f;            // with groundAt: its centre stays this far above the ground
  std::function<float(float x, float z)> groundAt;  // the terrain below, instead of groundY
  float bounce = 0.35f;           // share of the downward speed kept at a bounce
  float groundFriction = 0.6f;    // share of the sideways speed lost per second on the ground
  glm::vec3 spin{90.0f, 0.0f, 140.0f};  // tumbling, degrees per second at the start speed

  bool falling() const { return falling_; }
  bool resting() const { return resting_; }
  const glm::vec3& velocity() const { return velocity_; }

  void awake() override;
  void update() override;
  // Advances by an explicit interval (update() uses the frame's game time).
  void advance(float dt);
  void startFall();

 private:
  glm::vec3 velocity_{0.0f};
  bool falling_ = false;
  bool resting_ = false;
};

}  // namespace rb
