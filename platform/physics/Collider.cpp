/*
 * Registers a collider with its scene's physics world and takes it out again, doing nothing when
 * no world was found on waking.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/BulletObjects.h"
#include "platform/physics/PhysicsWorld.h"

namespace rb {

Collider::Collider() : shape_(std::make_unique<Shape>()) {}

// Defined here because unique_ptr needs the complete Shape.
Collider::~Collider() = default;

void Collider::awake() { shape_->world = PhysicsWorld::of(scene()); }

void Collider::onEnable() {
  if (shape_->world) shape_->world->addCollider(*this);
}

void Collider::onDisable() {
  if (shape_->world) shape_->world->removeCollider(*this);
}

void Collider::onDestroy() {
  if (shape_->world) shape_->world->removeCollider(*this);
}

}  // namespace rb
