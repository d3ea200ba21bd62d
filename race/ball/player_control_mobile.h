#pragma once
// Tilt steering: the phone's sideways tilt sets the steering force, instead of the buttons.
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class Rigidbody;

class player_control_mobile : public Component, public SingleInstance<player_control_mobile> {
  RB_COMPONENT(player_control_mobile)

 public:
  static constexpr float kTiltGain = -4.0f;  // a tilt of 0.25 g gives the full force

  glm::vec3 movement{0.0f};
  float vect = 0.0f;   // -1 (right) .. 1 (left)
  float speed = 0.0f;  // N
  float delta = 0.0f;  // set by setDelta, not read

  void setEnable() { setEnabled(true); }
  void setDisable();
  void setDelta(float value) { delta = value; }
  void startAccelSound();

  // The steering value for a device x acceleration.
  static float tiltToVect(float accelerationX);

  void awake() override;
  void start() override;
  void fixedUpdate() override;

 private:
  void setSpeed();
  void soundUpdate();
  float accelerationX() const;

  Rigidbody* body_ = nullptr;
};

}  // namespace rb
