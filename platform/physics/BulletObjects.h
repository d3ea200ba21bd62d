#pragma once
// Private to the physics back end: what a Rigidbody and a Collider hold on the Bullet side.
// Only platform/physics/*.cpp include this header.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace rb {

class PhysicsWorld;

inline btVector3 toBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat toGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// The user pointer of every Bullet collision object: who it belongs to.
struct PhysicsRef {
  GameObject* owner = nullptr;   // the object that hears the events (the body's object)
  Rigidbody* body = nullptr;     // the body it is or follows; nullptr when static
  Collider* collider = nullptr;  // the collider; nullptr for a body's (possibly compound) shape
  bool trigger = false;
  bool shapeless = false;        // a body without solid colliders: meets nothing by itself

  bool isDynamic() const { return body != nullptr && !body->isKinematic(); }
};

inline PhysicsRef* refOf(const btCollisionObject* object) {
  return object ? static_cast<PhysicsRef*>(object->getUserPointer()) : nullptr;
}

// Feeds Bullet the pose we choose (kinematic targets) and keeps the pose Bullet computes.
struct BodyMotionState : btMotionState {
  btTransform pose = btTransform::getIdentity();
  void getWorldTransform(btTransform& worldTrans) const override { worldTrans = pose; }
  void setWorldTransform(const btTransform& worldTrans) override { pose = worldTrans; }
};

struct Rigidbody::Body {
  PhysicsWorld* world = nullptr;
  bool registered = false;   // enabled and known to the world
  bool dirty = true;         // its shape or flags must be rebuilt before the next step
  bool kinematic = false;
  bool kinematicChanged = false;  // dynamic again: starts at rest
  float builtMass = 0.0f;
  bool builtContinuous = false;

  std::unique_ptr<BodyMotionState> motion;
  std::unique_ptr<btRigidBody> rigid;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btSphereShape> placeholder;  // the shape of a body without solid colliders
  std::vector<Collider*> parts;                // solid colliders that make its shape
  PhysicsRef ref;
  int layer = 0;
  float boundingRadius = 0.0f;

  // Applied during the next step, then cleared.
  glm::vec3 force{0.0f};          // N
  glm::vec3 acceleration{0.0f};   // units/s^2
  glm::vec3 velocityChange{0.0f}; // units/s (impulses already divided by the mass)
  glm::vec3 torque{0.0f};
  glm::vec3 angularAcceleration{0.0f};
  glm::vec3 angularImpulse{0.0f};
  glm::vec3 angularVelocityChange{0.0f};
  std::optional<glm::vec3> moveTarget;

  // State kept while there is no Bullet body yet.
  glm::vec3 velocity{0.0f};
  glm::vec3 angularVelocity{0.0f};

  glm::vec3 preSolveVelocity{0.0f};  // the velocity entering the solver in the last step
  glm::vec3 stepStart{0.0f};         // the position at the start of the last step
  bool sweptStop = false;            // the last step's sweep stopped it at a surface
  Transform written;                 // the local transform the world last wrote to the object
  bool hasWritten = false;
};

// What a collider's Bullet shape was built from; a change rebuilds it before the next step.
struct ShapeSource {
  float radius = 0.0f;
  glm::vec3 center{0.0f};
  glm::vec3 size{0.0f};
  const Mesh* mesh = nullptr;
  glm::vec3 scale{1.0f};
  bool trigger = false;
  float friction = 0.0f;
  float bounciness = 0.0f;
  // Scale read back from a rotating object wobbles in the last bits: only real changes count.
  bool operator==(const ShapeSource& o) const {
    const glm::vec3 d = glm::abs(scale - o.scale);
    return radius == o.radius && center == o.center && size == o.size && mesh == o.mesh && trigger == o.trigger &&
           friction == o.friction && bounciness == o.bounciness && d.x < 1e-4f && d.y < 1e-4f && d.z < 1e-4f;
  }
};

struct Collider::Shape {
  PhysicsWorld* world = nullptr;
  bool registered = false;
  bool built = false;
  std::unique_ptr<btCollisionShape> shape;
  // Triangle meshes keep their arrays alive for Bullet.
  std::vector<btVector3> vertices;
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> meshArray;
  std::unique_ptr<btTriangleInfoMap> edgeInfo;

  std::unique_ptr<btCollisionObject> object;  // own object when static or a trigger
  Rigidbody* owner = nullptr;                 // the body it belongs to or follows
  PhysicsRef ref;
  btTransform offset = btTransform::getIdentity();  // collider centre in its object's frame
  glm::mat4 lastWorld{0.0f};  // where it was placed (objects with a parent)
  Transform lastLocal;        // where it was placed (root objects: compared without matrices)
  int layer = 0;
  ShapeSource source;
};

}  // namespace rb
