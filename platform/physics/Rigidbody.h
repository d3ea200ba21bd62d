#pragma once
// A simulated body on a scene object (the object's colliders give its shape). Units follow the
// world scale (data/config/world.json): centimetres, kilograms, seconds.
//
// Each physics step a dynamic body integrates as
//   v' = (v + dv + (F/m + g) * dt) * max(0, 1 - drag * dt)
// where dv are the velocity changes and F the forces applied during that step.
// The private section belongs to the physics back end.
#include <glm/glm.hpp>
#include <memory>

#include "platform/core/Component.h"

namespace rb {

enum class ForceMode {
  Force,           // continuous, mass-dependent (N)
  Acceleration,    // continuous, mass-free
  Impulse,         // instant, mass-dependent (N s)
  VelocityChange,  // instant, mass-free
};

class Rigidbody : public Component {
  RB_COMPONENT(Rigidbody)

 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass = 1.0f;
  float drag = 0.0f;          // linear drag, 1/s
  float angularDrag = 0.05f;  // 1/s
  bool useGravity = true;
  float maxAngularVelocity = 2000.0f;  // rad/s: high, so a fast ball rolls rather than slides
  bool continuousCollision = false;   // sweep fast bodies so they never tunnel

  bool isKinematic() const;
  void setKinematic(bool kinematic);

  glm::vec3 position() const;
  glm::vec3 velocity() const;
  void setVelocity(const glm::vec3& velocity);
  glm::vec3 angularVelocity() const;
  void setAngularVelocity(const glm::vec3& angularVelocity);

  void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void addTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  // Kinematic: moves there during the next step, pushing dynamic bodies on the way.
  // Dynamic: placed there at the next step, velocity untouched.
  void movePosition(const glm::vec3& position);
  // Places the body at once (velocity untouched).
  void teleport(const glm::vec3& position);

  void awake() override;
  void onDestroy() override;
  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  struct Body;
  std::unique_ptr<Body> body_;
};

}  // namespace rb
