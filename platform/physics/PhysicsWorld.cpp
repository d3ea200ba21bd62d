// The physics world on Bullet: set-up, integration and the public API here; building Bullet
// objects in PhysicsBuild.cpp; each step's sync, sweeps and events in PhysicsStep.cpp.
//
// Design notes.
// - Bullet is stepped exactly once per engine tick: stepSimulation(dt, 0, dt) runs one
//   internal step of dt and nothing else.
// - Bullet's damping and gravity are switched off for every body. A pre-tick callback
//   integrates each dynamic body's velocity the way the game's numbers assume:
//     v' = (v + dv + (F/m + a + g) dt) * max(0, 1 - drag dt)
//   and likewise for angular velocity, which is then clamped to maxAngularVelocity.
// - Components register in onEnable; the Bullet objects are built at the next sync (the start
//   of a step, or a query), so fields set right after addComponent still count.
// - Layers are Bullet groups (1 << layer) with the scene's collision matrix as masks; a pair
//   filter adds the rules that need no bits (static never meets static, solid contacts need a
//   dynamic body, an object never meets itself).
// - Events: after the step the manifolds are walked; trigger pairs and contact pairs are kept
//   per pair of objects (by object id, so the order never depends on addresses) and diffed
//   against the previous step. Exits are dispatched before enters, so a ball rolling from one
//   object onto another ends up touching.
// - A fast body sweeps its path against the triggers, so a thin zone is never jumped over.
// - Triangle meshes get internal edge info; the contact-added callback corrects the normal and
//   moves a sphere's contact points onto the line through its centre, so a ball rolling over a
//   seam between triangles is never launched.
#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/PoseMath.h"

namespace rb {

namespace {

btScalar averageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}

btScalar averageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

bool isTriangleMesh(const btCollisionObjectWrapper* wrap) {
  return wrap->getCollisionObject()->getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE;
}

// Smooth seams: fix the normal from the edge info, then put a sphere's contact points on the
// line through its centre along that normal, where a smooth surface would touch it.
bool onContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* wrap0, int partId0, int index0,
                    const btCollisionObjectWrapper* wrap1, int partId1, int index1) {
  const bool meshIs0 = isTriangleMesh(wrap0);
  const bool meshIs1 = isTriangleMesh(wrap1);
  if (meshIs0 == meshIs1) return false;
  if (meshIs0) {
    btAdjustInternalEdgeContacts(cp, wrap0, wrap1, partId0, index0);
  } else {
    btAdjustInternalEdgeContacts(cp, wrap1, wrap0, partId1, index1);
  }
  const btCollisionObjectWrapper* other = meshIs0 ? wrap1 : wrap0;
  if (other->getCollisionShape()->getShapeType() != SPHERE_SHAPE_PROXYTYPE) return false;
  const btScalar radius = static_cast<const btSphereShape*>(other->getCollisionShape())->getRadius();
  const btVector3 centre = other->getWorldTransform().getOrigin();
  const btVector3& n = cp.m_normalWorldOnB;  // from B towards A
  if (meshIs1) {
    // Sphere is A: the normal points from the mesh to the sphere.
    cp.m_positionWorldOnA = centre - n * radius;
    cp.m_positionWorldOnB = cp.m_positionWorldOnA - n * cp.m_distance1;
  } else {
    // Sphere is B: the normal points from the sphere to the mesh.
    cp.m_positionWorldOnB = centre + n * radius;
    cp.m_positionWorldOnA = cp.m_positionWorldOnB + n * cp.m_distance1;
  }
  cp.m_localPointA = wrap0->getWorldTransform().invXform(cp.m_positionWorldOnA);
  cp.m_localPointB = wrap1->getWorldTransform().invXform(cp.m_positionWorldOnB);
  return false;
}

struct LayerRay : btCollisionWorld::ClosestRayResultCallback {
  using ClosestRayResultCallback::ClosestRayResultCallback;
  bool hitTriggers = true;
  int childIndex = -1;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if ((proxy->m_collisionFilterGroup & m_collisionFilterMask) == 0) return false;
    const PhysicsRef* ref = refOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (ref == nullptr || ref->shapeless) return false;
    return hitTriggers || !ref->trigger;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
  }
};

// A sphere swept along a segment: the nearest surface it touches, with the ray's filters. The
// result's distance is how far the sphere's centre travels before it touches.
struct LayerSweep : btCollisionWorld::ClosestConvexResultCallback {
  using ClosestConvexResultCallback::ClosestConvexResultCallback;
  bool hitTriggers = true;
  const GameObject* ignored = nullptr;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if ((proxy->m_collisionFilterGroup & m_collisionFilterMask) == 0) return false;
    const PhysicsRef* ref = refOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (ref == nullptr || ref->shapeless || ref->owner == ignored) return false;
    return hitTriggers || !ref->trigger;
  }
};

// Bullet's default pools hold 4096 contact manifolds and 4096 pair algorithms, about 4 MB
// written through when the world is made. A course keeps a few dozen pairs in contact and a
// few hundred overlapping; past its pool Bullet takes memory from the heap, so the smaller pool
// changes nothing but what is resident.
btDefaultCollisionConstructionInfo poolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
  return info;
}

}  // namespace

PhysicsWorld::Impl::Impl(const WorldScale& worldScale)
    : scale(worldScale), gravity(worldScale.gravity), configuration(poolSizes()), dispatcher(&configuration) {
  gContactAddedCallback = onContactAdded;
  gCalculateCombinedFrictionCallback = averageFriction;
  gCalculateCombinedRestitutionCallback = averageRestitution;
  matrix.fill(kAllLayers);
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
  world = std::make_unique<DynamicsWorld>(&dispatcher, &broadphase, &solver, &configuration);
  world->setForceUpdateAllAabbs(false);  // only moving objects; sync() updates moved statics
  world->setGravity(btVector3(0, 0, 0));
  world->getSolverInfo().m_restitutionVelocityThreshold = scale.bounceThreshold;
  world->setInternalTickCallback(&Impl::preTick, this, true);
}

PhysicsWorld::Impl::~Impl() {
  // Components remove themselves on destroy; whatever is left goes before Bullet's world.
  for (int i = world->getNumCollisionObjects() - 1; i >= 0; --i)
    world->removeCollisionObject(world->getCollisionObjectArray()[i]);
}

void PhysicsWorld::Impl::preTick(btDynamicsWorld* dynamicsWorld, btScalar dt) {
  static_cast<Impl*>(dynamicsWorld->getWorldUserInfo())->integrate(dt);
}

void PhysicsWorld::Impl::integrate(btScalar dt) {
  const float step = static_cast<float>(dt);
  for (Rigidbody* rb : bodies) {
    Rigidbody::Body& b = *rb->body_;
    if (!b.rigid || b.dirty) continue;
    if (b.kinematic) {
      // Forces on a kinematic body do nothing; they must not pile up for its release either.
      b.preSolveVelocity = toGlm(b.rigid->getLinearVelocity());
      b.force = b.acceleration = b.velocityChange = glm::vec3(0.0f);
      b.torque = b.angularAcceleration = b.angularImpulse = b.angularVelocityChange = glm::vec3(0.0f);
      continue;
    }
    const float invMass = b.rigid->getInvMass();
    const glm::vec3 g = rb->useGravity ? gravity : glm::vec3(0.0f);
    glm::vec3 v = toGlm(b.rigid->getLinearVelocity());
    v = (v + b.velocityChange + (b.force * invMass + b.acceleration + g) * step) *
        std::max(0.0f, 1.0f - rb->drag * step);
    const btMatrix3x3& invInertia = b.rigid->getInvInertiaTensorWorld();
    glm::vec3 w = toGlm(b.rigid->getAngularVelocity());
    w = w + b.angularVelocityChange + toGlm(invInertia * toBt(b.angularImpulse)) +
        (toGlm(invInertia * toBt(b.torque)) + b.angularAcceleration) * step;
    w *= std::max(0.0f, 1.0f - rb->angularDrag * step);
    const float spin = glm::length(w);
    if (spin > rb->maxAngularVelocity && spin > 0.0f) w *= rb->maxAngularVelocity / spin;
    b.rigid->setLinearVelocity(toBt(v));
    b.rigid->setAngularVelocity(toBt(w));
    b.preSolveVelocity = v;
    b.force = b.acceleration = b.velocityChange = glm::vec3(0.0f);
    b.torque = b.angularAcceleration = b.angularImpulse = b.angularVelocityChange = glm::vec3(0.0f);
  }
}

PhysicsWorld::PhysicsWorld(const WorldScale& scale) : impl_(std::make_unique<Impl>(scale)) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::of(const Scene& scene) { return scene.system<PhysicsWorld>(); }

const WorldScale& PhysicsWorld::scale() const { return impl_->scale; }
glm::vec3 PhysicsWorld::gravity() const { return impl_->gravity; }
void PhysicsWorld::setGravity(const glm::vec3& gravity) { impl_->gravity = gravity; }
long long PhysicsWorld::stepCount() const { return impl_->steps; }

void PhysicsWorld::setLayersCollide(int layerA, int layerB, bool collide) {
  if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount)
    throw std::out_of_range("physics layers are 0 to 31");
  auto set = [&](int row, int column) {
    const std::uint32_t bit = 1u << static_cast<unsigned>(column);
    auto& entry = impl_->matrix[static_cast<std::size_t>(row)];
    entry = collide ? (entry | bit) : (entry & ~bit);
  };
  set(layerA, layerB);
  set(layerB, layerA);
  impl_->rebuildAllFilters();
}

bool PhysicsWorld::layersCollide(int layerA, int layerB) const {
  if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return false;
  return (impl_->matrix[static_cast<std::size_t>(layerA)] >> static_cast<unsigned>(layerB)) & 1u;
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                                bool hitTriggers) {
  impl_->sync();
  const btVector3 from = toBt(ray.origin);
  const btVector3 to = toBt(ray.origin + glm::normalize(ray.direction) * maxDistance);
  LayerRay callback(from, to);
  callback.m_collisionFilterMask = static_cast<int>(layerMask);
  callback.hitTriggers = hitTriggers;
  impl_->world->rayTest(from, to, callback);
  if (!callback.hasHit()) return std::nullopt;
  const PhysicsRef* ref = refOf(callback.m_collisionObject);
  RaycastHit hit;
  hit.object = ref->owner;
  hit.collider = ref->collider;
  if (hit.collider == nullptr && ref->body != nullptr) {
    const auto& parts = ref->body->body_->parts;
    if (callback.childIndex >= 0 && static_cast<std::size_t>(callback.childIndex) < parts.size())
      hit.collider = parts[static_cast<std::size_t>(callback.childIndex)];
  }
  hit.point = toGlm(callback.m_hitPointWorld);
  hit.normal = glm::normalize(toGlm(callback.m_hitNormalWorld));
  hit.distance = callback.m_closestHitFraction * maxDistance;
  return hit;
}

std::optional<RaycastHit> PhysicsWorld::sphereCast(const Ray& ray, float radius, float maxDistance,
                                                   const SweepFilter& filter) {
  if (filter.syncFirst) impl_->sync();
  const glm::vec3 direction = glm::normalize(ray.direction);
  btTransform from(btQuaternion::getIdentity(), toBt(ray.origin));
  btTransform to(btQuaternion::getIdentity(), toBt(ray.origin + direction * maxDistance));
  LayerSweep callback(from.getOrigin(), to.getOrigin());
  callback.m_collisionFilterMask = static_cast<int>(filter.layerMask);
  callback.hitTriggers = filter.hitTriggers;
  callback.ignored = filter.ignored;
  const btSphereShape sphere(radius);
  impl_->world->convexSweepTest(&sphere, from, to, callback);
  if (!callback.hasHit()) return std::nullopt;
  const PhysicsRef* ref = refOf(callback.m_hitCollisionObject);
  RaycastHit hit;
  hit.object = ref->owner;
  hit.collider = ref->collider;
  hit.point = toGlm(callback.m_hitPointWorld);
  hit.normal = glm::normalize(toGlm(callback.m_hitNormalWorld));
  hit.distance = callback.m_closestHitFraction * maxDistance;
  return hit;
}

void PhysicsWorld::fixedStep(Scene& scene) { impl_->step(scene); }

void PhysicsWorld::onDestroyObject(GameObject& object) { impl_->forget(object); }

bool PhysicsWorld::touchesAnything(const GameObject& object) const {
  return std::any_of(impl_->contacts.begin(), impl_->contacts.end(), [&](const auto& entry) {
    return entry.first.first == object.id() || entry.first.second == object.id();
  });
}

void PhysicsWorld::addBody(Rigidbody& body) {
  if (body.body_->registered || std::find(impl_->pendingBodies.begin(), impl_->pendingBodies.end(), &body) !=
                                    impl_->pendingBodies.end())
    return;
  impl_->pendingBodies.push_back(&body);
}

void PhysicsWorld::removeBody(Rigidbody& body) {
  std::erase(impl_->pendingBodies, &body);
  Rigidbody::Body& b = *body.body_;
  if (!b.registered) return;
  b.registered = false;
  if (b.rigid) {
    b.velocity = toGlm(b.rigid->getLinearVelocity());
    b.angularVelocity = toGlm(b.rigid->getAngularVelocity());
    if (b.rigid->getBroadphaseHandle() != nullptr) impl_->world->removeRigidBody(b.rigid.get());
    b.rigid.reset();
    b.motion.reset();
  }
  std::erase(impl_->bodies, &body);
  impl_->forget(body.gameObject());
  // Its colliders, if still enabled, are static from now on (or join a body above).
  std::vector<Collider*> orphans;
  for (Collider* c : impl_->colliders)
    if (c->shape_->owner == &body) orphans.push_back(c);
  b.parts.clear();
  b.compound.reset();
  for (Collider* c : orphans) {
    c->shape_->owner = nullptr;
    impl_->home(*c);
  }
}

void PhysicsWorld::addCollider(Collider& collider) {
  if (collider.shape_->registered || std::find(impl_->pendingColliders.begin(), impl_->pendingColliders.end(),
                                               &collider) != impl_->pendingColliders.end())
    return;
  impl_->pendingColliders.push_back(&collider);
}

void PhysicsWorld::removeCollider(Collider& collider) {
  std::erase(impl_->pendingColliders, &collider);
  Collider::Shape& s = *collider.shape_;
  if (!s.registered) return;
  s.registered = false;
  std::erase(impl_->colliders, &collider);
  impl_->removeOwnObject(collider);
  GameObject& owner = s.owner ? s.owner->gameObject() : collider.gameObject();
  if (s.owner) {
    Rigidbody& body = *s.owner;
    std::erase(body.body_->parts, &collider);
    s.owner = nullptr;
    // Rebuilt at once: the compound must not keep a shape that is about to go.
    if (body.body_->registered) impl_->rebuildBody(body);
  }
  impl_->forget(owner);
}

void PhysicsWorld::bodyKinematicChanged(Rigidbody& body) {
  body.body_->dirty = true;
  body.body_->kinematicChanged = true;
  // Meshes on it change between triangle mesh and hull.
  for (Collider* c : body.body_->parts) impl_->buildShape(*c);
}

PhysicsWorld::Stats PhysicsWorld::stats() const {
  Stats s;
  for (Rigidbody* rb : impl_->bodies) (rb->isKinematic() ? s.kinematicBodies : s.dynamicBodies)++;
  for (Collider* c : impl_->colliders)
    if (c->shape_->object) (c->isTrigger ? s.triggers : s.staticColliders)++;
  s.contactPairs = static_cast<int>(impl_->contacts.size());
  s.triggerPairs = static_cast<int>(impl_->triggers.size());
  s.clampedMotions = impl_->clampedMotions;
  return s;
}

std::vector<std::string> PhysicsWorld::describe() const {
  std::vector<std::string> lines;
  const Stats s = stats();
  std::ostringstream head;
  head << "physics: step " << impl_->steps << ", " << s.dynamicBodies << " dynamic, " << s.kinematicBodies
       << " kinematic, " << s.staticColliders << " static colliders, " << s.triggers << " triggers, "
       << s.contactPairs << " contacts, " << s.triggerPairs << " in triggers, " << s.clampedMotions
       << " swept stops";
  lines.push_back(head.str());
  auto vec = [](const glm::vec3& v) {
    std::ostringstream o;
    o << std::fixed << std::setprecision(2) << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return o.str();
  };
  for (Rigidbody* rb : impl_->bodies) {
    std::ostringstream line;
    line << "body " << rb->gameObject().path() << (rb->isKinematic() ? " kinematic" : " dynamic") << " layer "
         << rb->gameObject().layer() << " pos " << vec(rb->position()) << " vel " << vec(rb->velocity())
         << " speed " << std::fixed << std::setprecision(2) << glm::length(rb->velocity()) << " mass " << rb->mass
         << " drag " << rb->drag;
    lines.push_back(line.str());
  }
  for (const auto& [key, touch] : impl_->contacts)
    lines.push_back("contact " + touch.a->path() + " - " + touch.b->path() + " (" +
                    std::to_string(touch.contactsOnA.size()) + " points)");
  for (const auto& [key, touch] : impl_->triggers) lines.push_back("trigger " + touch.a->path() + " - " + touch.b->path());
  return lines;
}

void installPhysics(Engine& engine) {
  engine.addSceneSetup([&engine](Scene& scene) {
    const WorldScale* scale = engine.services().find<WorldScale>();
    scene.addSystem<PhysicsWorld>(scale ? *scale : WorldScale{});
  });
}

}  // namespace rb
