// The physics world on Bullet.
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
#include <map>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BulletObjects.h"
#include "platform/physics/PoseMath.h"

namespace rb {

namespace {

constexpr btScalar kStep = static_cast<btScalar>(Time::kFixedDeltaTime);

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

// The first solid surface a sweep runs into (surfaces it moves away from do not count).
struct SolidSweep : btCollisionWorld::ClosestConvexResultCallback {
  using ClosestConvexResultCallback::ClosestConvexResultCallback;
  const btCollisionObject* self = nullptr;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!ClosestConvexResultCallback::needsCollision(proxy)) return false;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const PhysicsRef* ref = refOf(object);
    const PhysicsRef* own = refOf(self);
    if (ref == nullptr || own == nullptr || object == self || ref->trigger || ref->shapeless) return false;
    return ref->owner != own->owner && (ref->body == nullptr || ref->body != own->body);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                      result.m_hitNormalLocal;
    if (normal.dot(m_convexToWorld - m_convexFromWorld) >= 0) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
  }
};

// Every trigger a sweep crosses, not only the nearest.
struct TriggerSweep : btCollisionWorld::ConvexResultCallback {
  const btCollisionObject* self = nullptr;
  std::vector<const btCollisionObject*> hits;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!ConvexResultCallback::needsCollision(proxy)) return false;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const PhysicsRef* ref = refOf(object);
    const PhysicsRef* own = refOf(self);
    return ref != nullptr && ref->trigger && object != self && own != nullptr && ref->owner != own->owner;
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
    hits.push_back(result.m_hitCollisionObject);
    return m_closestHitFraction;  // keep looking: every crossing counts
  }
};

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

void callComponents(Engine& engine, GameObject& object, const std::function<void(Component&)>& hook,
                    std::string_view name) {
  std::vector<Component*> targets;
  for (const auto& c : object.components()) targets.push_back(c.get());
  for (Component* c : targets) {
    try {
      hook(*c);
    } catch (const std::exception& e) {
      engine.reportComponentError(*c, name, e.what());
    }
  }
}

}  // namespace

struct PhysicsWorld::Impl {
  explicit Impl(const WorldScale& worldScale)
      : scale(worldScale), gravity(worldScale.gravity), dispatcher(&configuration) {
    gContactAddedCallback = onContactAdded;
    gCalculateCombinedFrictionCallback = averageFriction;
    gCalculateCombinedRestitutionCallback = averageRestitution;
    matrix.fill(kAllLayers);
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    world = std::make_unique<DynamicsWorld>(&dispatcher, &broadphase, &solver, &configuration);
    world->setGravity(btVector3(0, 0, 0));
    world->getSolverInfo().m_restitutionVelocityThreshold = scale.bounceThreshold;
    world->setInternalTickCallback(&Impl::preTick, this, true);
  }

  ~Impl() {
    // Components remove themselves on destroy; whatever is left goes before Bullet's world.
    for (int i = world->getNumCollisionObjects() - 1; i >= 0; --i)
      world->removeCollisionObject(world->getCollisionObjectArray()[i]);
  }

  int group(int layer) const { return static_cast<int>(1u << (static_cast<unsigned>(layer) & 31u)); }
  int mask(int layer) const { return static_cast<int>(matrix[static_cast<std::size_t>(layer) & 31u]); }

  static void preTick(btDynamicsWorld* dynamicsWorld, btScalar dt) {
    static_cast<Impl*>(dynamicsWorld->getWorldUserInfo())->integrate(dt);
  }

  void integrate(btScalar dt) {
    const float step = static_cast<float>(dt);
    for (Rigidbody* rb : bodies) {
      Rigidbody::Body& b = *rb->body_;
      if (!b.rigid || b.dirty) continue;
      if (b.kinematic) {
        b.preSolveVelocity = toGlm(b.rigid->getLinearVelocity());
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

  // --- building -----------------------------------------------------------------------------

  static Rigidbody* bodyAbove(GameObject& object) {
    for (GameObject* o = &object; o != nullptr; o = o->parent())
      if (auto* rb = o->getComponent<Rigidbody>(); rb && rb->body_->registered) return rb;
    return nullptr;
  }

  void buildShape(Collider& c) {
    Collider::Shape& s = *c.shape_;
    const glm::vec3 objectScale = lossyScale(c.gameObject().worldMatrix());
    s.shape.reset();
    s.meshArray.reset();
    s.edgeInfo.reset();
    s.offset = btTransform::getIdentity();
    if (auto* sphere = dynamic_cast<SphereCollider*>(&c)) {
      const float r = sphere->radius * std::max({objectScale.x, objectScale.y, objectScale.z});
      s.shape = std::make_unique<btSphereShape>(r);
      s.offset.setOrigin(toBt(sphere->center * objectScale));
    } else if (auto* box = dynamic_cast<BoxCollider*>(&c)) {
      s.shape = std::make_unique<btBoxShape>(toBt(glm::abs(box->size * objectScale) * 0.5f));
      s.offset.setOrigin(toBt(box->center * objectScale));
    } else if (auto* meshCollider = dynamic_cast<MeshCollider*>(&c)) {
      const Mesh* mesh = meshCollider->mesh.get();
      if (mesh == nullptr || mesh->triangleCount() == 0) return;
      s.vertices.clear();
      for (const glm::vec3& p : mesh->positions) s.vertices.push_back(toBt(p * objectScale));
      const bool convex = c.isTrigger || (s.owner != nullptr && !s.owner->isKinematic());
      if (convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (const btVector3& v : s.vertices) hull->addPoint(v, false);
        hull->recalcLocalAabb();
        s.shape = std::move(hull);
      } else {
        s.indices.assign(mesh->indices.begin(), mesh->indices.end());
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(mesh->triangleCount());
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(s.indices.data());
        part.m_triangleIndexStride = 3 * sizeof(int);
        part.m_numVertices = static_cast<int>(s.vertices.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(s.vertices.data());
        part.m_vertexStride = sizeof(btVector3);
        part.m_indexType = PHY_INTEGER;
        part.m_vertexType = PHY_FLOAT;
        s.meshArray = std::make_unique<btTriangleIndexVertexArray>();
        s.meshArray->addIndexedMesh(part, PHY_INTEGER);
        auto bvh = std::make_unique<btBvhTriangleMeshShape>(s.meshArray.get(), true);
        s.edgeInfo = std::make_unique<btTriangleInfoMap>();
        btGenerateInternalEdgeInfo(bvh.get(), s.edgeInfo.get());
        s.shape = std::move(bvh);
      }
    }
    s.built = s.shape != nullptr;
  }

  void placeOwnObject(Collider& c) {
    Collider::Shape& s = *c.shape_;
    const Pose pose = worldPose(c.gameObject());
    btTransform t(toBt(pose.rotation), toBt(pose.position));
    s.object->setWorldTransform(t * s.offset);
    s.object->setInterpolationWorldTransform(t * s.offset);
    s.lastWorld = c.gameObject().worldMatrix();
  }

  void addOwnObject(Collider& c) {
    Collider::Shape& s = *c.shape_;
    s.object = std::make_unique<btCollisionObject>();
    s.object->setCollisionShape(s.shape.get());
    int flags = s.owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (s.shape->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    s.object->setCollisionFlags(flags);
    s.object->setFriction(c.friction);
    s.object->setRestitution(c.bounciness);
    if (s.owner) s.object->forceActivationState(DISABLE_DEACTIVATION);
    s.ref = PhysicsRef{s.owner ? &s.owner->gameObject() : &c.gameObject(), s.owner, &c, c.isTrigger, false};
    s.object->setUserPointer(&s.ref);
    s.layer = c.gameObject().layer();
    placeOwnObject(c);
    world->addCollisionObject(s.object.get(), group(s.layer), mask(s.layer));
  }

  void removeOwnObject(Collider& c) {
    Collider::Shape& s = *c.shape_;
    if (!s.object) return;
    world->removeCollisionObject(s.object.get());
    s.object.reset();
  }

  // Puts a registered collider where it belongs: part of a body, or an object of its own.
  void home(Collider& c) {
    Collider::Shape& s = *c.shape_;
    Rigidbody* owner = bodyAbove(c.gameObject());
    if (s.owner) std::erase(s.owner->body_->parts, &c);
    if (s.owner) s.owner->body_->dirty = true;
    removeOwnObject(c);
    s.owner = owner;
    buildShape(c);
    if (!s.built) return;
    if (owner != nullptr && !c.isTrigger) {
      owner->body_->parts.push_back(&c);
      owner->body_->dirty = true;
    } else {
      addOwnObject(c);
    }
  }

  void rebuildBody(Rigidbody& rb) {
    Rigidbody::Body& b = *rb.body_;
    const bool fresh = !b.rigid;
    if (b.rigid && b.rigid->getBroadphaseHandle() != nullptr) world->removeRigidBody(b.rigid.get());
    // Parts are kept in scene order so a rebuilt compound is always the same.
    std::vector<Collider*> parts;
    rb.gameObject().scene().forEachObject([&](GameObject& o) {
      for (const auto& comp : o.components())
        if (auto* c = dynamic_cast<Collider*>(comp.get()); c && std::find(b.parts.begin(), b.parts.end(), c) != b.parts.end())
          parts.push_back(c);
    });
    b.parts = parts;
    b.compound.reset();
    btCollisionShape* shape = nullptr;
    const Pose bodyPose = worldPose(rb.gameObject());
    const btTransform bodyT(toBt(bodyPose.rotation), toBt(bodyPose.position));
    if (parts.empty()) {
      if (!b.placeholder) b.placeholder = std::make_unique<btSphereShape>(1.0f);
      shape = b.placeholder.get();
    } else if (parts.size() == 1 && &parts[0]->gameObject() == &rb.gameObject() &&
               parts[0]->shape_->offset.getOrigin().isZero()) {
      shape = parts[0]->shape_->shape.get();
    } else {
      b.compound = std::make_unique<btCompoundShape>();
      for (Collider* c : parts) {
        const Pose partPose = worldPose(c->gameObject());
        const btTransform partT(toBt(partPose.rotation), toBt(partPose.position));
        b.compound->addChildShape(bodyT.inverse() * partT * c->shape_->offset, c->shape_->shape.get());
      }
      shape = b.compound.get();
    }
    btVector3 centre;
    btScalar radius = 0;
    shape->getBoundingSphere(centre, radius);
    b.boundingRadius = parts.empty() ? 0.0f : radius + centre.length();

    const btScalar mass = b.kinematic ? 0 : std::max(rb.mass, 1e-6f);
    btVector3 inertia(0, 0, 0);
    if (!b.kinematic) shape->calculateLocalInertia(mass, inertia);
    if (fresh) {
      b.motion = std::make_unique<BodyMotionState>();
      b.motion->pose = bodyT;
      b.rigid = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, b.motion.get(), shape, inertia));
      b.rigid->setLinearVelocity(toBt(b.velocity));
      b.rigid->setAngularVelocity(toBt(b.angularVelocity));
    } else {
      b.rigid->setCollisionShape(shape);
      b.rigid->setMassProps(mass, inertia);
    }
    b.builtMass = rb.mass;
    int flags = b.rigid->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    b.rigid->setCollisionFlags(flags);
    b.rigid->setFlags(b.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.rigid->setGravity(btVector3(0, 0, 0));
    b.rigid->setDamping(0, 0);
    b.rigid->forceActivationState(DISABLE_DEACTIVATION);
    if (b.kinematicChanged && !b.kinematic) {
      b.rigid->setLinearVelocity(btVector3(0, 0, 0));
      b.rigid->setAngularVelocity(btVector3(0, 0, 0));
    }
    b.kinematicChanged = false;
    b.rigid->updateInertiaTensor();
    b.rigid->setFriction(parts.empty() ? 0.6f : parts.front()->friction);
    b.rigid->setRestitution(parts.empty() ? 0.0f : parts.front()->bounciness);
    applyContinuous(rb);
    b.ref = PhysicsRef{&rb.gameObject(), &rb, parts.size() == 1 ? parts.front() : nullptr, false, parts.empty()};
    b.rigid->setUserPointer(&b.ref);
    b.layer = rb.gameObject().layer();
    world->addRigidBody(b.rigid.get(), group(b.layer), mask(b.layer));
    b.dirty = false;
  }

  void applyContinuous(Rigidbody& rb) {
    // Our own sweep (see sweepSolids) rather than Bullet's: Bullet's speculative contacts slow
    // the body a step before it touches, so the contact would report a fraction of the speed
    // it hit with.
    rb.body_->builtContinuous = rb.continuousCollision;
  }

  // --- per step -----------------------------------------------------------------------------

  void sync() {
    if (!pendingBodies.empty()) {
      std::vector<Rigidbody*> added;
      added.swap(pendingBodies);
      for (Rigidbody* rb : added) {
        rb->body_->registered = true;
        rb->body_->dirty = true;
        bodies.push_back(rb);
      }
      // Colliders already in the world may now belong to a new body.
      for (Collider* c : colliders)
        if (bodyAbove(c->gameObject()) != c->shape_->owner) home(*c);
    }
    if (!pendingColliders.empty()) {
      std::vector<Collider*> added;
      added.swap(pendingColliders);
      for (Collider* c : added) {
        c->shape_->registered = true;
        colliders.push_back(c);
        home(*c);
      }
    }
    for (Rigidbody* rb : bodies) {
      Rigidbody::Body& b = *rb->body_;
      if (b.dirty || rb->gameObject().layer() != b.layer) rebuildBody(*rb);
      if (!b.kinematic && rb->mass != b.builtMass) {
        btVector3 inertia(0, 0, 0);
        b.rigid->getCollisionShape()->calculateLocalInertia(rb->mass, inertia);
        b.rigid->setMassProps(rb->mass, inertia);
        b.rigid->updateInertiaTensor();
        b.builtMass = rb->mass;
      }
      if (rb->continuousCollision != b.builtContinuous) applyContinuous(*rb);
      GameObject& object = rb->gameObject();
      if (b.kinematic) {
        const Pose pose = worldPose(object);
        b.motion->pose = btTransform(toBt(pose.rotation), toBt(b.moveTarget ? *b.moveTarget : pose.position));
      } else if (!b.hasWritten || !sameTransform(object.transform(), b.written)) {
        // Game code moved the object: the body follows (velocity untouched).
        const Pose pose = worldPose(object);
        const btTransform t(toBt(pose.rotation), toBt(pose.position));
        b.rigid->setWorldTransform(t);
        b.rigid->setInterpolationWorldTransform(t);
        b.motion->pose = t;
        b.written = object.transform();
        b.hasWritten = true;
      }
      b.stepStart = toGlm(b.rigid->getWorldTransform().getOrigin());
    }
    for (Collider* c : colliders) {
      Collider::Shape& s = *c->shape_;
      if (!s.object) continue;
      if (c->gameObject().layer() != s.layer) {
        removeOwnObject(*c);
        addOwnObject(*c);
        continue;
      }
      if (s.owner != nullptr || c->gameObject().worldMatrix() != s.lastWorld) {
        placeOwnObject(*c);
        world->updateSingleAabb(s.object.get());
      }
    }
  }

  // Continuous collision: a body that moved further than a quarter of its size this step is
  // swept along its path with a sphere of half its radius; if that runs into a solid surface
  // the body goes back to the time of impact, velocity untouched, so the next step meets the
  // surface with the full approach speed (and reports it).
  void sweepSolids() {
    for (Rigidbody* rb : bodies) {
      Rigidbody::Body& b = *rb->body_;
      if (!rb->continuousCollision || b.kinematic || !b.rigid || b.boundingRadius <= 0) continue;
      const btVector3 from = toBt(b.stepStart);
      btTransform end = b.rigid->getWorldTransform();
      const btVector3 to = end.getOrigin();
      const btScalar reach = btScalar(0.25) * b.boundingRadius;
      if ((to - from).length2() <= reach * reach) continue;
      btSphereShape probe(btScalar(0.5) * b.boundingRadius);
      SolidSweep sweep(from, to);
      sweep.self = b.rigid.get();
      sweep.m_collisionFilterGroup = group(b.layer);
      sweep.m_collisionFilterMask = mask(b.layer);
      world->convexSweepTest(&probe, btTransform(btQuaternion::getIdentity(), from),
                             btTransform(btQuaternion::getIdentity(), to), sweep);
      if (!sweep.hasHit() || sweep.m_closestHitFraction >= 1) continue;
      end.setOrigin(from.lerp(to, sweep.m_closestHitFraction));
      b.rigid->setWorldTransform(end);
      b.rigid->setInterpolationWorldTransform(end);
      b.motion->pose = end;
      ++clampedMotions;
    }
  }

  void writeBack() {
    for (Rigidbody* rb : bodies) {
      Rigidbody::Body& b = *rb->body_;
      if (!b.rigid) continue;
      GameObject& object = rb->gameObject();
      if (b.kinematic) {
        if (b.moveTarget) {
          object.setWorldPosition(*b.moveTarget);
          b.moveTarget.reset();
        }
        continue;
      }
      const btTransform& t = b.rigid->getWorldTransform();
      setWorldPose(object, Pose{toGlm(t.getOrigin()), toGlm(t.getRotation())});
      b.written = object.transform();
      b.hasWritten = true;
    }
  }

  // --- events -------------------------------------------------------------------------------

  static PairKey keyOf(GameObject* a, GameObject* b) {
    return a->id() < b->id() ? PairKey{a->id(), b->id()} : PairKey{b->id(), a->id()};
  }

  static glm::vec3 velocityOf(const PhysicsRef& ref) {
    return ref.body ? ref.body->body_->preSolveVelocity : glm::vec3(0.0f);
  }

  void collect(std::map<PairKey, Touch>& triggersNow, std::map<PairKey, Touch>& contactsNow) {
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
      btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      if (m->getNumContacts() == 0 || world->isPredictive(m)) continue;
      const PhysicsRef* a = refOf(m->getBody0());
      const PhysicsRef* b = refOf(m->getBody1());
      if (a == nullptr || b == nullptr || a->owner == b->owner) continue;
      const PairKey key = keyOf(a->owner, b->owner);
      if (a->trigger || b->trigger) {
        bool overlapping = false;
        for (int p = 0; p < m->getNumContacts(); ++p) overlapping |= m->getContactPoint(p).getDistance() <= 0;
        if (overlapping) {
          Touch& touch = triggersNow[key];
          touch.a = a->owner->id() < b->owner->id() ? a->owner : b->owner;
          touch.b = touch.a == a->owner ? b->owner : a->owner;
        }
        continue;
      }
      // A new contact needs a touching point; a known one lasts while the manifold has points.
      const bool known = contacts.count(key) != 0;
      bool touching = known;
      for (int p = 0; p < m->getNumContacts() && !touching; ++p) touching = m->getContactPoint(p).getDistance() <= 0;
      if (!touching) continue;
      Touch& touch = contactsNow[key];
      const bool aFirst = a->owner->id() < b->owner->id();
      touch.a = aFirst ? a->owner : b->owner;
      touch.b = aFirst ? b->owner : a->owner;
      touch.velocityA = aFirst ? velocityOf(*a) : velocityOf(*b);
      touch.velocityB = aFirst ? velocityOf(*b) : velocityOf(*a);
      for (int p = 0; p < m->getNumContacts(); ++p) {
        const btManifoldPoint& pt = m->getContactPoint(p);
        ContactPoint cp;
        // normalWorldOnB points from body1 towards body0.
        cp.normal = aFirst ? toGlm(pt.m_normalWorldOnB) : -toGlm(pt.m_normalWorldOnB);
        cp.point = aFirst ? toGlm(pt.getPositionWorldOnB()) : toGlm(pt.getPositionWorldOnA());
        cp.separation = pt.getDistance();
        cp.impulse = pt.getAppliedImpulse();
        touch.contactsOnA.push_back(cp);
      }
    }
    // Fast bodies: every trigger crossed on the way counts for this step.
    for (Rigidbody* rb : bodies) {
      Rigidbody::Body& b = *rb->body_;
      if (!rb->continuousCollision || b.kinematic || !b.rigid || b.boundingRadius <= 0) continue;
      const btVector3 from = toBt(b.stepStart);
      const btVector3 to = b.rigid->getWorldTransform().getOrigin();
      if ((to - from).length2() < btScalar(1e-6)) continue;
      btSphereShape probe(b.boundingRadius);
      TriggerSweep sweep;
      sweep.self = b.rigid.get();
      sweep.m_collisionFilterGroup = group(b.layer);
      sweep.m_collisionFilterMask = mask(b.layer);
      world->convexSweepTest(&probe, btTransform(btQuaternion::getIdentity(), from),
                             btTransform(btQuaternion::getIdentity(), to), sweep);
      for (const btCollisionObject* hit : sweep.hits) {
        const PhysicsRef* other = refOf(hit);
        if (other == nullptr) continue;
        GameObject* self = &rb->gameObject();
        Touch& touch = triggersNow[keyOf(self, other->owner)];
        touch.a = self->id() < other->owner->id() ? self : other->owner;
        touch.b = touch.a == self ? other->owner : self;
      }
    }
  }

  struct Event {
    enum Kind { TriggerExit, TriggerEnter, CollisionExit, CollisionEnter } kind;
    Touch touch;
  };

  void dispatch(Engine& engine, const std::vector<Event>& events) {
    for (const Event& e : events) {
      GameObject& a = *e.touch.a;
      GameObject& b = *e.touch.b;
      switch (e.kind) {
        case Event::TriggerExit:
          callComponents(engine, a, [&](Component& c) { c.onTriggerExit(b); }, "onTriggerExit");
          callComponents(engine, b, [&](Component& c) { c.onTriggerExit(a); }, "onTriggerExit");
          break;
        case Event::TriggerEnter:
          callComponents(engine, a, [&](Component& c) { c.onTriggerEnter(b); }, "onTriggerEnter");
          callComponents(engine, b, [&](Component& c) { c.onTriggerEnter(a); }, "onTriggerEnter");
          break;
        case Event::CollisionExit:
        case Event::CollisionEnter: {
          Collision forA{&b, e.touch.velocityA - e.touch.velocityB, e.touch.contactsOnA};
          Collision forB{&a, e.touch.velocityB - e.touch.velocityA, {}};
          for (ContactPoint cp : e.touch.contactsOnA) {
            cp.point += cp.normal * cp.separation;  // onto a's surface
            cp.normal = -cp.normal;
            forB.contacts.push_back(cp);
          }
          if (e.kind == Event::CollisionExit) {
            callComponents(engine, a, [&](Component& c) { c.onCollisionExit(forA); }, "onCollisionExit");
            callComponents(engine, b, [&](Component& c) { c.onCollisionExit(forB); }, "onCollisionExit");
          } else {
            callComponents(engine, a, [&](Component& c) { c.onCollisionEnter(forA); }, "onCollisionEnter");
            callComponents(engine, b, [&](Component& c) { c.onCollisionEnter(forB); }, "onCollisionEnter");
          }
          break;
        }
      }
    }
  }

  void step(Scene& scene) {
    sync();
    world->stepSimulation(kStep, 0, kStep);
    ++steps;
    sweepSolids();
    writeBack();
    std::map<PairKey, Touch> triggersNow;
    std::map<PairKey, Touch> contactsNow;
    collect(triggersNow, contactsNow);
    std::vector<Event> events;
    for (const auto& [key, touch] : triggers)
      if (!triggersNow.count(key)) events.push_back({Event::TriggerExit, touch});
    for (const auto& [key, touch] : triggersNow)
      if (!triggers.count(key)) events.push_back({Event::TriggerEnter, touch});
    for (const auto& [key, touch] : contacts)
      if (!contactsNow.count(key)) {
        Touch gone = touch;
        gone.contactsOnA.clear();
        events.push_back({Event::CollisionExit, gone});
      }
    for (const auto& [key, touch] : contactsNow)
      if (!contacts.count(key)) events.push_back({Event::CollisionEnter, touch});
    triggers = std::move(triggersNow);
    contacts = std::move(contactsNow);
    dispatch(scene.engine(), events);
  }

  void forget(const GameObject& object) {
    const auto involves = [&](const auto& entry) {
      return entry.first.first == object.id() || entry.first.second == object.id();
    };
    std::erase_if(triggers, involves);
    std::erase_if(contacts, involves);
  }

  void rebuildAllFilters() {
    for (Rigidbody* rb : bodies) rb->body_->dirty = true;
    for (Collider* c : colliders)
      if (c->shape_->object) {
        removeOwnObject(*c);
        addOwnObject(*c);
      }
  }

  WorldScale scale;
  glm::vec3 gravity;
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

std::optional<RaycastHit> PhysicsWorld::raycastFromCamera(const Camera& camera, glm::vec2 screenPoint,
                                                          float maxDistance, std::uint32_t layerMask, bool hitTriggers) {
  return raycast(camera.screenPointToRay(screenPoint), maxDistance, layerMask, hitTriggers);
}

void PhysicsWorld::fixedStep(Scene& scene) { impl_->step(scene); }

void PhysicsWorld::onDestroyObject(GameObject& object) { impl_->forget(object); }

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
  return s;
}

std::vector<std::string> PhysicsWorld::describe() const {
  std::vector<std::string> lines;
  const Stats s = stats();
  std::ostringstream head;
  head << "physics: step " << impl_->steps << ", " << s.dynamicBodies << " dynamic, " << s.kinematicBodies
       << " kinematic, " << s.staticColliders << " static colliders, " << s.triggers << " triggers, "
       << s.contactPairs << " contacts, " << s.triggerPairs << " in triggers";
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
