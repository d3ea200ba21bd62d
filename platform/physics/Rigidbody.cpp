/*
 * Holds a body's requested state and passes it on to the Bullet body while one exists. Velocities
 * go to both places and are read back from Bullet when possible, whereas forces, torques and move
 * targets are just collected here. awake has to find the world before onEnable runs, because
 * registration is skipped while the world is null.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BulletObjects.h"
#include "platform/physics/PhysicsWorld.h"

namespace rb {

Rigidbody::Rigidbody() : body_(std::make_unique<Body>()) {}

Rigidbody::~Rigidbody() = default;

bool Rigidbody::isKinematic() const { return body_->kinematic; }

void Rigidbody::setKinematic(bool kinematic) {
  if (body_->kinematic == kinematic) return;
  body_->kinematic = kinematic;
  // An unregistered body just keeps the flag; the world is told of a change only for a body it
  // already holds.
  if (body_->registered && body_->world) body_->world->bodyKinematicChanged(*this);
}

glm::vec3 Rigidbody::position() const {
  if (body_->rigid) return toGlm(body_->rigid->getWorldTransform().getOrigin());
  return gameObject().worldPosition();
}

glm::vec3 Rigidbody::velocity() const {
  return body_->rigid ? toGlm(body_->rigid->getLinearVelocity()) : body_->velocity;
}

void Rigidbody::setVelocity(const glm::vec3& velocity) {
  // The stored copy is written even when a Bullet body exists, so the getter has a value to return
  // while there is none.
  body_->velocity = velocity;
  if (body_->rigid) body_->rigid->setLinearVelocity(toBt(velocity));
}

glm::vec3 Rigidbody::angularVelocity() const {
  return body_->rigid ? toGlm(body_->rigid->getAngularVelocity()) : body_->angularVelocity;
}

void Rigidbody::setAngularVelocity(const glm::vec3& angularVelocity) {
  body_->angularVelocity = angularVelocity;
  if (body_->rigid) body_->rigid->setAngularVelocity(toBt(angularVelocity));
}

void Rigidbody::addForce(const glm::vec3& force, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force: body_->force += force; break;
    case ForceMode::Acceleration: body_->acceleration += force; break;
    // Divides by the mass at the time of the call: an impulse of 20 on a mass of 10 adds 2 to the
    // velocity change.
    case ForceMode::Impulse: body_->velocityChange += force / mass; break;
    case ForceMode::VelocityChange: body_->velocityChange += force; break;
  }
}

void Rigidbody::addTorque(const glm::vec3& torque, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force: body_->torque += torque; break;
    case ForceMode::Acceleration: body_->angularAcceleration += torque; break;
    // Kept undivided, unlike the linear impulse: turning it into a change of spin takes the body's
    // inertia, not its mass alone.
    case ForceMode::Impulse: body_->angularImpulse += torque; break;
    case ForceMode::VelocityChange: body_->angularVelocityChange += torque; break;
  }
}

void Rigidbody::movePosition(const glm::vec3& position) { body_->moveTarget = position; }

void Rigidbody::teleport(const glm::vec3& position) {
  gameObject().setWorldPosition(position);
  // Drops a pending move, which would otherwise pull the body away from its new place at the next
  // step.
  body_->moveTarget.reset();
  if (!body_->rigid) return;
  btTransform pose = body_->rigid->getWorldTransform();
  pose.setOrigin(toBt(position));
  body_->rigid->setWorldTransform(pose);
  // Bullet interpolates from this second transform, so leaving the old one would blend the shown
  // pose from the place the body just left.
  body_->rigid->setInterpolationWorldTransform(pose);
  body_->motion->pose = pose;
  body_->rigid->activate(true);
  // Copied after setWorldPosition, so the record holds the new transform and not the one before
  // the teleport.
  body_->written = gameObject().transform();
  body_->hasWritten = true;
}

void Rigidbody::awake() { body_->world = PhysicsWorld::of(scene()); }

void Rigidbody::onEnable() {
  if (body_->world) body_->world->addBody(*this);
}

void Rigidbody::onDisable() {
  if (body_->world) body_->world->removeBody(*this);
}

void Rigidbody::onDestroy() {
  if (body_->world) body_->world->removeBody(*this);
}

}  // namespace rb
