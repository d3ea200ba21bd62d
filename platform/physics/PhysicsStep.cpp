// One step of the world: sync from the scene, the Bullet step, sweeps, write-back, events.
#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/PoseMath.h"

namespace rb {

namespace {

constexpr btScalar kStep = static_cast<btScalar>(Time::kFixedDeltaTime);

// The first solid surface a sweep runs into (surfaces it moves away from do not count).
struct SolidSweep : btCollisionWorld::ClosestConvexResultCallback {
  using ClosestConvexResultCallback::ClosestConvexResultCallback;
  // Must be set before the sweep: without it needsCollision() rejects everything.
  const btCollisionObject* self = nullptr;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!ClosestConvexResultCallback::needsCollision(proxy)) return false;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const PhysicsRef* ref = refOf(object);
    const PhysicsRef* own = refOf(self);
    if (ref == nullptr || own == nullptr || object == self || ref->trigger || ref->shapeless) return false;
    // Leaves out the body's own parts and whatever follows the same body. Static colliders have no
    // body, so they pass unless they share the owner.
    return ref->owner != own->owner && (ref->body == nullptr || ref->body != own->body);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                      result.m_hitNormalLocal;
    // The normal points out of the surface. Falling along (0, -1, 0) onto a floor with normal (0,
    // 1, 0) gives -1 and counts; rising gives +1 and is skipped. Returning the current fraction
    // leaves the search as it was.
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
  // Since the fraction is never lowered, Bullet does not shorten the search. One trigger may be
  // listed more than once; collect() merges such hits through the pair key.
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
    hits.push_back(result.m_hitCollisionObject);
    return m_closestHitFraction;  // keep looking: every crossing counts
  }
};

void callComponents(Engine& engine, GameObject& object, const std::function<void(Component&)>& hook,
                    std::string_view name) {
  // The pointers are copied first, so a hook that adds a component does not upset the loop. A hook
  // that throws a std::exception is reported, and the remaining components still get the event.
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

// Brings Bullet in line with the scene, in an order that matters. New bodies are registered first,
// because home() finds registered bodies only. Colliders are rebuilt next, as that marks bodies
// dirty. Then bodies are rebuilt and posed, and finally the colliders' own objects are placed.
void PhysicsWorld::Impl::sync() {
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
  // Each parented collider's world matrix, once for this step: nothing below moves an object.
  colliderWorlds.resize(colliders.size());
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    const GameObject& object = colliders[i]->gameObject();
    // Roots get an identity matrix that is not used, as their transform is compared directly.
    colliderWorlds[i] = object.parent() ? object.worldMatrix() : glm::mat4(1.0f);
  }
  // Colliders whose size, centre, scale or material changed are rebuilt (an explosion
  // sphere that grows, a zone that turns solid).
  for (std::size_t i = 0; i < colliders.size(); ++i)
    if (sourceOf(*colliders[i], colliderWorlds[i]) != colliders[i]->shape_->source) home(*colliders[i]);
  for (Rigidbody* rb : bodies) {
    Rigidbody::Body& b = *rb->body_;
    // A changed layer needs the full rebuild because Bullet takes group and mask when a body is
    // added.
    if (b.dirty || rb->gameObject().layer() != b.layer) rebuildBody(*rb);
    // A change of mass alone does not need the body taken out of the world. After a rebuild the
    // two values already agree, so this is skipped.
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
      // Bullet reads a kinematic body's pose from its motion state and derives the velocity from
      // the movement. A move target replaces the position but not the rotation, and stays set
      // until writeBack() has moved the object too.
      b.motion->pose = btTransform(toBt(pose.rotation), toBt(b.moveTarget ? *b.moveTarget : pose.position));
    } else if (b.moveTarget) {
      // A dynamic body asked to move goes there at this step, velocity untouched.
      btTransform t = b.rigid->getWorldTransform();
      // Only the position changes; the rotation stays as Bullet has it.
      t.setOrigin(toBt(*b.moveTarget));
      b.rigid->setWorldTransform(t);
      b.rigid->setInterpolationWorldTransform(t);
      b.motion->pose = t;
      // A target wins over a transform changed by game code before the same step: the branch below
      // is not reached, and writeBack() overwrites the object's transform.
      b.moveTarget.reset();
    } else if (!b.hasWritten || !sameTransform(object.transform(), b.written)) {
      // Game code moved the object: the body follows (velocity untouched).
      const Pose pose = worldPose(object);
      // A new body comes through here as well, since hasWritten starts out false.
      const btTransform t(toBt(pose.rotation), toBt(pose.position));
      b.rigid->setWorldTransform(t);
      b.rigid->setInterpolationWorldTransform(t);
      b.motion->pose = t;
      b.written = object.transform();
      b.hasWritten = true;
    }
    // Taken after the moves above, so a body that was placed elsewhere is not swept along the
    // jump.
    b.stepStart = toGlm(b.rigid->getWorldTransform().getOrigin());
  }
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    Collider* c = colliders[i];
    Collider::Shape& s = *c->shape_;
    // Solid parts of a body have no object of their own: the body carries them.
    if (!s.object) continue;
    if (c->gameObject().layer() != s.layer) {
      // Adding the object again applies the new group and mask, and also places it, so the rest of
      // the loop is not needed.
      removeOwnObject(*c);
      addOwnObject(*c);
      continue;
    }
    const GameObject& object = c->gameObject();
    const glm::mat4& objectWorld = colliderWorlds[i];
    const bool moved = object.parent() ? objectWorld != s.lastWorld : !sameTransform(object.transform(), s.lastLocal);
    // A trigger that follows a body is placed at each step, a static collider when its object has
    // moved.
    if (s.owner != nullptr || moved) {
      placeOwnObject(*c, object.parent() ? objectWorld : object.worldMatrix());
      world->updateSingleAabb(s.object.get());
    }
  }
}

// Continuous collision: a body that moved further than a quarter of its size this step is
// swept along its path with a sphere of half its radius; if that runs into a solid surface
// the body goes back to the time of impact, velocity untouched, so the next step meets the
// surface with the full approach speed (and reports it). Stopped again at the next step, it
// loses its speed into that surface.
void PhysicsWorld::Impl::sweepSolids() {
  for (Rigidbody* rb : bodies) {
    Rigidbody::Body& b = *rb->body_;
    if (!rb->continuousCollision || b.kinematic || !b.rigid || b.boundingRadius <= 0) continue;
    // Read and cleared before the exits below, so a swept body that is not stopped in this step
    // starts the count afresh.
    const bool stoppedLastStep = b.sweptStop;
    b.sweptStop = false;
    const btVector3 from = toBt(b.stepStart);
    btTransform end = b.rigid->getWorldTransform();
    const btVector3 to = end.getOrigin();
    // With a bounding radius of 0.5, the sweep starts once the body has moved more than 0.125, and
    // the probe below has radius 0.25.
    const btScalar reach = btScalar(0.25) * b.boundingRadius;
    if ((to - from).length2() <= reach * reach) continue;
    // The smaller probe keeps clear of a surface the body merely slides along; at full size it
    // would touch the floor under a rolling ball.
    btSphereShape probe(btScalar(0.5) * b.boundingRadius);
    SolidSweep sweep(from, to);
    sweep.self = b.rigid.get();
    sweep.m_collisionFilterGroup = group(b.layer);
    sweep.m_collisionFilterMask = mask(b.layer);
    world->convexSweepTest(&probe, btTransform(btQuaternion::getIdentity(), from),
                           btTransform(btQuaternion::getIdentity(), to), sweep);
    if (!sweep.hasHit() || sweep.m_closestHitFraction >= 1) continue;
    // A hit at fraction 0.3 on the way from x = 0 to x = 10 puts the body at x = 3, with the
    // rotation it had at the end of the step. As the probe has half the radius, a sphere that
    // meets a wall head-on now overlaps it, which gives the next step its contact.
    end.setOrigin(from.lerp(to, sweep.m_closestHitFraction));
    b.rigid->setWorldTransform(end);
    b.rigid->setInterpolationWorldTransform(end);
    b.motion->pose = end;
    ++clampedMotions;
    // Stopped at a surface twice running: the contact did not take the approach out of the
    // velocity (where a wall bends, the face swept into is not the one the contact pushes
    // from), so the sweep does. Otherwise the body stays put while gravity and forces keep
    // adding speed into the surface, step after step.
    if (stoppedLastStep) {
      const btVector3 normal = sweep.m_hitNormalWorld.normalized();
      const btVector3 v = b.rigid->getLinearVelocity();
      // Removes just the part of the velocity that goes into the surface: (3, -4, 0) against
      // normal (0, 1, 0) gives -4 and leaves (3, 0, 0). A velocity that already leads away is
      // kept.
      const btScalar into = v.dot(normal);
      if (into < 0) b.rigid->setLinearVelocity(v - normal * into);
    }
    b.sweptStop = true;
  }
}

// Copies the result of the step to the scene. A dynamic body drives its object; with a kinematic
// one the object drives the body, so there is nothing to copy but a pending move target, which is
// used up here.
void PhysicsWorld::Impl::writeBack() {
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
    // Read back from the object instead of taken from Bullet, so rounding in the conversion to
    // local space is not mistaken for a move by game code at the next sync().
    b.written = object.transform();
    b.hasWritten = true;
  }
}

PairKey PhysicsWorld::Impl::keyOf(GameObject* a, GameObject* b) {
  // The smaller id comes first, so a pair has one key whichever way round Bullet reports it: 7 and
  // 3 give {3, 7}.
  return a->id() < b->id() ? PairKey{a->id(), b->id()} : PairKey{b->id(), a->id()};
}

// The solver has already changed the current velocities when contacts are collected, so the speed
// before the impact is reported. Without a body it is zero.
glm::vec3 PhysicsWorld::Impl::velocityOf(const PhysicsRef& ref) {
  return ref.body ? ref.body->body_->preSolveVelocity : glm::vec3(0.0f);
}

// Finds the pairs of objects that touch in this step, first from Bullet's manifolds, then from
// sweeps of fast bodies through triggers. Pairs are keyed by owner, so manifolds from several
// colliders of the same two objects merge into one Touch.
void PhysicsWorld::Impl::collect(std::map<PairKey, Touch>& triggersNow, std::map<PairKey, Touch>& contactsNow) {
  const int count = dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    if (m->getNumContacts() == 0 || world->isPredictive(m)) continue;
    const PhysicsRef* a = refOf(m->getBody0());
    const PhysicsRef* b = refOf(m->getBody1());
    // A body and the triggers that follow it share an owner and must not report each other.
    if (a == nullptr || b == nullptr || a->owner == b->owner) continue;
    const PairKey key = keyOf(a->owner, b->owner);
    if (a->trigger || b->trigger) {
      bool overlapping = false;
      // Bullet also keeps points that are close but still apart, with a positive distance, so
      // having points is not enough for an overlap.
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
    // The easier condition for a known contact stops a resting body, whose distance wavers around
    // zero, from giving exit and enter in turn. The set looked up is still the previous step's, as
    // step() replaces it after collecting.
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
      // Either way round, the point lies on the surface of touch.b and the normal points towards
      // touch.a; dispatch() relies on both.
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
    // sweepSolids() has already run, so the path ends where a wall stopped the body, and triggers
    // beyond that stop are not swept.
    const btVector3 to = b.rigid->getWorldTransform().getOrigin();
    // The limit is on the squared length: a path shorter than 0.001 is not swept.
    if ((to - from).length2() < btScalar(1e-6)) continue;
    // The probe has the full radius here, unlike the one for solid surfaces, so triggers that the
    // body only grazes are found too.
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
      // If a manifold or an earlier hit already gave this pair, the same entry is filled again and
      // still one event results.
      Touch& touch = triggersNow[keyOf(self, other->owner)];
      touch.a = self->id() < other->owner->id() ? self : other->owner;
      touch.b = touch.a == self ? other->owner : self;
    }
  }
}

// Tells both objects of each pair, touch.a before touch.b. The events are a separate list, so a
// hook that leads to forget() does not disturb this loop.
void PhysicsWorld::Impl::dispatch(Engine& engine, const std::vector<Event>& events) {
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
        // Each side gets its own velocity relative to the other, so the two values are opposite.
        Collision forA{&b, e.touch.velocityA - e.touch.velocityB, e.touch.contactsOnA};
        Collision forB{&a, e.touch.velocityB - e.touch.velocityA, {}};
        for (ContactPoint cp : e.touch.contactsOnA) {
          // Works on a copy, so forA is unaffected. The normal points towards a: with normal (0,
          // 1, 0), separation -0.1 and a point at y = 0 on b, the point on a is at y = -0.1.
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

// Runs one fixed step. The sweeps come between the Bullet step and the write-back, so the scene
// sees a fast body where it was stopped. Events follow from comparing the pairs of this step with
// those of the last.
void PhysicsWorld::Impl::step(Scene& scene) {
  sync();
  // Zero substeps makes Bullet advance once by exactly the given time, without saving up a
  // remainder or interpolating poses.
  world->stepSimulation(kStep, 0, kStep);
  ++steps;
  sweepSolids();
  writeBack();
  std::map<PairKey, Touch> triggersNow;
  std::map<PairKey, Touch> contactsNow;
  collect(triggersNow, contactsNow);
  std::vector<Event> events;
  // Exits use the stored Touch, as the pair is absent from the new set. Trigger events go before
  // collision events, and exits before enters within each kind.
  for (const auto& [key, touch] : triggers)
    if (!triggersNow.count(key)) events.push_back({Event::TriggerExit, touch});
  for (const auto& [key, touch] : triggersNow)
    if (!triggers.count(key)) events.push_back({Event::TriggerEnter, touch});
  for (const auto& [key, touch] : contacts)
    if (!contactsNow.count(key)) {
      // The old contact points no longer hold, so they are dropped; the velocities remain those of
      // the last step in which the pair touched.
      Touch gone = touch;
      gone.contactsOnA.clear();
      events.push_back({Event::CollisionExit, gone});
    }
  for (const auto& [key, touch] : contactsNow)
    if (!contacts.count(key)) events.push_back({Event::CollisionEnter, touch});
  // The new sets are stored before the hooks run, so a forget() called from a hook works on the
  // current pairs.
  triggers = std::move(triggersNow);
  contacts = std::move(contactsNow);
  dispatch(scene.engine(), events);
}

// Drops the pairs that involve the object without raising exit events, so later steps do not
// report it from a stored Touch.
void PhysicsWorld::Impl::forget(const GameObject& object) {
  const auto involves = [&](const auto& entry) {
    return entry.first.first == object.id() || entry.first.second == object.id();
  };
  std::erase_if(triggers, involves);
  std::erase_if(contacts, involves);
}

// Bullet takes group and mask on adding, so everything must be added again: bodies at the next
// sync(), own objects at once.
void PhysicsWorld::Impl::rebuildAllFilters() {
  for (Rigidbody* rb : bodies) rb->body_->dirty = true;
  for (Collider* c : colliders)
    if (c->shape_->object) {
      removeOwnObject(*c);
      addOwnObject(*c);
    }
}

}  // namespace rb
