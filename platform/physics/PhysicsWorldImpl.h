#pragma once
// Private to the physics back end: the state of a PhysicsWorld and the Bullet helpers it
// uses. The design notes are at the top of PhysicsWorld.cpp.
#include <array>
#include <map>
#include <vector>

#include "platform/physics/BulletObjects.h"
#include "platform/physics/PhysicsWorld.h"

namespace rb {

class Engine;

struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if ((p0->m_collisionFilterGroup & p1->m_collisionFilterMask) == 0) return false;
    if ((p1->m_collisionFilterGroup & p0->m_collisionFilterMask) == 0) return false;
    const PhysicsRef* a = refOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const PhysicsRef* b = refOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    if (a == nullptr || b == nullptr) return true;
    if (a->shapeless || b->shapeless) return false;
    if (a->owner == b->owner) return false;
    if (a->body != nullptr && a->body == b->body) return false;
    if (a->body == nullptr && b->body == nullptr) return false;
    if (!a->trigger && !b->trigger) return a->isDynamic() || b->isDynamic();
    return true;
  }
};

// Gives access to the predictive (speculative) manifolds, which are not real contacts.
struct DynamicsWorld : btDiscreteDynamicsWorld {
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  bool isPredictive(const btPersistentManifold* manifold) const {
    for (int i = 0; i < m_predictiveManifolds.size(); ++i)
      if (m_predictiveManifolds[i] == manifold) return true;
    return false;
  }
};

struct PairKey {
  std::uint64_t first;
  std::uint64_t second;
  auto operator<=>(const PairKey&) const = default;
};

struct Touch {
  GameObject* a = nullptr;  // the object with the lower id
  GameObject* b = nullptr;
  std::vector<ContactPoint> contactsOnA;  // as seen from a (normals point towards a)
  glm::vec3 velocityA{0.0f};
  glm::vec3 velocityB{0.0f};
};

struct PhysicsWorld::Impl {
  // A trigger or contact event found in a step, dispatched after it.
  struct Event {
    enum Kind { TriggerExit, TriggerEnter, CollisionExit, CollisionEnter } kind;
    Touch touch;
  };

  // Set-up and the velocity integration (PhysicsWorld.cpp).
  explicit Impl(const WorldScale& worldScale);
  ~Impl();
  static void preTick(btDynamicsWorld* dynamicsWorld, btScalar dt);
  void integrate(btScalar dt);

  // Building Bullet objects from components (PhysicsBuild.cpp).
  static Rigidbody* bodyAbove(GameObject& object);
  static ShapeSource sourceOf(const Collider& c);
  // The same, with the object's world matrix already worked out (used only when it has a parent).
  static ShapeSource sourceOf(const Collider& c, const glm::mat4& objectWorld);
  void buildShape(Collider& c);
  void placeOwnObject(Collider& c);
  void placeOwnObject(Collider& c, const glm::mat4& objectWorld);
  void addOwnObject(Collider& c);
  void removeOwnObject(Collider& c);
  // Puts a registered collider where it belongs: part of a body, or an object of its own.
  void home(Collider& c);
  void rebuildBody(Rigidbody& rb);
  void applyContinuous(Rigidbody& rb);

  // Each step: sync, sweeps, write-back and events (PhysicsStep.cpp).
  std::vector<glm::mat4> colliderWorlds;  // sync's world matrix of each parented collider this step
  void sync();
  // Continuous collision: a body that moved further than a quarter of its size this step is
  // swept along its path with a sphere of half its radius; if that runs into a solid surface
  // the body goes back to the time of impact, velocity untouched, so the next step meets the
  // surface with the full approach speed (and reports it). Stopped again at the next step, it
  // loses its speed into that surface.
  void sweepSolids();
  void writeBack();
  static PairKey keyOf(GameObject* a, GameObject* b);
  static glm::vec3 velocityOf(const PhysicsRef& ref);
  void collect(std::map<PairKey, Touch>& triggersNow, std::map<PairKey, Touch>& contactsNow);
  void dispatch(Engine& engine, const std::vector<Event>& events);
  void step(Scene& scene);
  void forget(const GameObject& object);
  void rebuildAllFilters();

  // Layers as Bullet groups and masks.
  int group(int layer) const { return static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u)); }
  int mask(int layer) const { return static_cast<int>(matrix[static_cast<std::size_t>(layer) & 31u]); }

  WorldScale scale;
  glm::vec3 gravity;  // units/s^2, applied by integrate()
  std::array<std::uint32_t, kLayerCount> matrix{};
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  PairFilter filter;
  std::unique_ptr<DynamicsWorld> world;
  std::vector<Rigidbody*> bodies;      // registered, in registration order
  std::vector<Collider*> colliders;    // registered, in registration order
  std::vector<Rigidbody*> pendingBodies;
  std::vector<Collider*> pendingColliders;
  std::map<PairKey, Touch> triggers;
  std::map<PairKey, Touch> contacts;
  long long steps = 0;
  long long clampedMotions = 0;
};

}  // namespace rb
