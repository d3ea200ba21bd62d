// Building Bullet objects from the components: shapes, own objects, bodies.
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/PoseMath.h"

namespace rb {

namespace {

// How far a shape reaches from its body's origin. Bullet's bounding sphere is the one around
// the shape's box, which makes a sphere 1.7 times its size; the sweep of a fast body is sized
// from this, so spheres (and compounds of them) count with their true radius.
btScalar reachOf(const btCollisionShape& shape) {
  if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) return static_cast<const btSphereShape&>(shape).getRadius();
  if (shape.isCompound()) {
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    // A child reaches as far as its centre's distance plus its own reach: a sphere of radius 1
    // placed 2 away gives 3.
    btScalar reach = 0;
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
      reach = std::max(reach, compound.getChildTransform(i).getOrigin().length() + reachOf(*compound.getChildShape(i)));
    return reach;
  }
  // The bounding sphere need not be centred on the origin, so the distance of its centre is added.
  btVector3 centre;
  btScalar radius = 0;
  shape.getBoundingSphere(centre, radius);
  return radius + centre.length();
}

}  // namespace

// Walks up from the object itself and returns the nearest registered body. One that is not
// registered is passed over, so the collider may belong to a body further up, or to none.
Rigidbody* PhysicsWorld::Impl::bodyAbove(GameObject& object) {
  for (GameObject* o = &object; o != nullptr; o = o->parent())
    if (auto* rb = o->getComponent<Rigidbody>(); rb && rb->body_->registered) return rb;
  return nullptr;
}

ShapeSource PhysicsWorld::Impl::sourceOf(const Collider& c) {
  const GameObject& object = c.gameObject();
  // The identity matrix for a root object is never read: the other overload takes a root's scale
  // from its transform.
  return sourceOf(c, object.parent() ? object.worldMatrix() : glm::mat4(1.0f));
}

ShapeSource PhysicsWorld::Impl::sourceOf(const Collider& c, const glm::mat4& objectWorld) {
  ShapeSource source;
  const GameObject& object = c.gameObject();
  source.scale = object.parent() ? lossyScale(objectWorld) : glm::abs(object.transform().scale);
  source.trigger = c.isTrigger;
  source.friction = c.friction;
  source.bounciness = c.bounciness;
  const Collider::Measures m = c.measures();
  source.radius = m.radius;
  source.size = m.size;
  source.center = m.center;
  source.mesh = m.mesh;
  return source;
}

// Records the source first, for sync() to compare with fresh measures at each step. The object's
// scale is baked into radius, extents or vertices, not set as Bullet scaling.
void PhysicsWorld::Impl::buildShape(Collider& c) {
  Collider::Shape& s = *c.shape_;
  s.source = sourceOf(c);
  const glm::vec3 objectScale = lossyScale(c.gameObject().worldMatrix());
  // The shape goes before the mesh array and edge info because a triangle mesh shape points to
  // both.
  s.shape.reset();
  s.meshArray.reset();
  s.edgeInfo.reset();
  s.offset = btTransform::getIdentity();
  if (auto* sphere = dynamic_cast<SphereCollider*>(&c)) {
    // A sphere cannot be stretched, so the largest axis counts: radius 0.5 under scale (1, 2, 3)
    // becomes 1.5.
    const float r = sphere->radius * std::max({objectScale.x, objectScale.y, objectScale.z});
    s.shape = std::make_unique<btSphereShape>(r);
    s.offset.setOrigin(toBt(sphere->center * objectScale));
  } else if (auto* box = dynamic_cast<BoxCollider*>(&c)) {
    // Bullet boxes take half extents: size (2, 1, 1) under scale (1, 4, 1) gives (1, 2, 0.5).
    s.shape = std::make_unique<btBoxShape>(toBt(glm::abs(box->size * objectScale) * 0.5f));
    s.offset.setOrigin(toBt(box->center * objectScale));
  } else if (auto* meshCollider = dynamic_cast<MeshCollider*>(&c)) {
    const Mesh* mesh = meshCollider->mesh.get();
    if (mesh == nullptr || mesh->triangleCount() == 0) return;
    s.vertices.clear();
    for (const glm::vec3& p : mesh->positions) s.vertices.push_back(toBt(p * objectScale));
    // Reads the owner, so home() must set it before building. Bullet's triangle mesh shape is
    // meant for objects that the solver does not move, hence the hull for dynamic bodies.
    const bool convex = c.isTrigger || (s.owner != nullptr && !s.owner->isKinematic());
    if (convex) {
      auto hull = std::make_unique<btConvexHullShape>();
      // Passing false puts off the bounds, which are then computed once after the last point.
      for (const btVector3& v : s.vertices) hull->addPoint(v, false);
      hull->recalcLocalAabb();
      s.shape = std::move(hull);
    } else {
      s.indices.assign(mesh->indices.begin(), mesh->indices.end());
      btIndexedMesh part;
      part.m_numTriangles = static_cast<int>(mesh->triangleCount());
      // Bullet keeps these raw pointers instead of copying, so neither vector may be resized while
      // the shape is in use.
      part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(s.indices.data());
      part.m_triangleIndexStride = 3 * sizeof(int);
      part.m_numVertices = static_cast<int>(s.vertices.size());
      part.m_vertexBase = reinterpret_cast<const unsigned char*>(s.vertices.data());
      // The stride is a whole btVector3, which has a fourth, padding component, not three floats.
      part.m_vertexStride = sizeof(btVector3);
      part.m_indexType = PHY_INTEGER;
      part.m_vertexType = PHY_FLOAT;
      s.meshArray = std::make_unique<btTriangleIndexVertexArray>();
      s.meshArray->addIndexedMesh(part, PHY_INTEGER);
      auto bvh = std::make_unique<btBvhTriangleMeshShape>(s.meshArray.get(), true);
      s.edgeInfo = std::make_unique<btTriangleInfoMap>();
      // Records how neighbouring triangles join, and the shape keeps a pointer to the map. Contact
      // normals at inner edges can then be corrected, so a body sliding across a seam does not
      // catch on it.
      btGenerateInternalEdgeInfo(bvh.get(), s.edgeInfo.get());
      s.shape = std::move(bvh);
    }
  }
  s.built = s.shape != nullptr;
}

void PhysicsWorld::Impl::placeOwnObject(Collider& c) { placeOwnObject(c, c.gameObject().worldMatrix()); }

void PhysicsWorld::Impl::placeOwnObject(Collider& c, const glm::mat4& objectWorld) {
  Collider::Shape& s = *c.shape_;
  const GameObject& object = c.gameObject();
  // The matrix supplies the pose of a parented object; for a root it is merely stored below.
  const Pose pose = object.parent() ? Pose{glm::vec3(objectWorld[3]), rotationOf(objectWorld)} : worldPose(object);
  btTransform t(toBt(pose.rotation), toBt(pose.position));
  // The offset is in the object's frame, so it is applied on the right: an unrotated object at (5,
  // 0, 0) with offset (0, 1, 0) lands at (5, 1, 0).
  s.object->setWorldTransform(t * s.offset);
  s.object->setInterpolationWorldTransform(t * s.offset);
  s.lastWorld = objectWorld;
  s.lastLocal = object.transform();
}

void PhysicsWorld::Impl::addOwnObject(Collider& c) {
  Collider::Shape& s = *c.shape_;
  s.object = std::make_unique<btCollisionObject>();
  s.object->setCollisionShape(s.shape.get());
  // An owner here means a trigger that follows a body. It is kinematic because sync() moves it,
  // not the solver.
  int flags = s.owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  // Bullet still generates contacts for a trigger, which collect() reads, but does not push the
  // bodies apart.
  if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (s.shape->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  s.object->setCollisionFlags(flags);
  s.object->setFriction(c.friction);
  s.object->setRestitution(c.bounciness);
  // Static objects sleep, so Bullet leaves their bounds alone; sync() updates a moved one.
  s.object->forceActivationState(s.owner ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  // A trigger that follows a body reports under the body's object, not the one that carries the
  // collider.
  s.ref = PhysicsRef{s.owner ? &s.owner->gameObject() : &c.gameObject(), s.owner, &c, c.isTrigger, false};
  s.object->setUserPointer(&s.ref);
  s.layer = c.gameObject().layer();
  placeOwnObject(c);
  world->addCollisionObject(s.object.get(), group(s.layer), mask(s.layer));
}

void PhysicsWorld::Impl::removeOwnObject(Collider& c) {
  Collider::Shape& s = *c.shape_;
  if (!s.object) return;
  // Bullet's world holds a raw pointer, so the object leaves the world before it is destroyed.
  world->removeCollisionObject(s.object.get());
  s.object.reset();
}

// Puts a registered collider where it belongs: part of a body, or an object of its own.
void PhysicsWorld::Impl::home(Collider& c) {
  Collider::Shape& s = *c.shape_;
  Rigidbody* owner = bodyAbove(c.gameObject());
  if (s.owner) std::erase(s.owner->body_->parts, &c);
  // The previous body's Bullet shape may still refer to the one about to be replaced, so that body
  // needs a rebuild even if the collider returns to it.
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

// Brings the Bullet body in line with its parts, mass, kinematic state and layer. The btRigidBody
// is created once and then reused, so its pose and velocity survive a rebuild. It is out of the
// world meanwhile, since group and mask are given on adding.
void PhysicsWorld::Impl::rebuildBody(Rigidbody& rb) {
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
    // A single part can serve directly when it sits on the body's own object without an offset:
    // its frame is then the body's.
    shape = parts[0]->shape_->shape.get();
  } else {
    b.compound = std::make_unique<btCompoundShape>();
    for (Collider* c : parts) {
      const Pose partPose = worldPose(c->gameObject());
      const btTransform partT(toBt(partPose.rotation), toBt(partPose.position));
      // Goes from the part's frame through the world into the body's: with both unrotated, a body
      // at (1, 0, 0) and a part at (3, 0, 0) give a child at (2, 0, 0).
      b.compound->addChildShape(bodyT.inverse() * partT * c->shape_->offset, c->shape_->shape.get());
    }
    shape = b.compound.get();
  }
  // Zero keeps a body without solid parts out of both sweeps.
  b.boundingRadius = parts.empty() ? 0.0f : static_cast<float>(reachOf(*shape));

  // Bullet takes zero mass as immovable, so a dynamic body gets at least a tiny one.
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
  // Without this flag, adding the body to the world would give it the world's gravity.
  b.rigid->setFlags(b.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  b.rigid->setGravity(btVector3(0, 0, 0));
  b.rigid->setDamping(0, 0);
  b.rigid->forceActivationState(DISABLE_DEACTIVATION);
  // Bullet derives a velocity from kinematic motion, which would otherwise carry over into the
  // dynamic body.
  if (b.kinematicChanged && !b.kinematic) {
    b.rigid->setLinearVelocity(btVector3(0, 0, 0));
    b.rigid->setAngularVelocity(btVector3(0, 0, 0));
  }
  b.kinematicChanged = false;
  // setMassProps changes the local inertia; this derives the world-space tensor from it.
  b.rigid->updateInertiaTensor();
  // The first part in scene order sets the material of the whole body.
  b.rigid->setFriction(parts.empty() ? 0.6f : parts.front()->friction);
  b.rigid->setRestitution(parts.empty() ? 0.0f : parts.front()->bounciness);
  applyContinuous(rb);
  b.ref = PhysicsRef{&rb.gameObject(), &rb, parts.size() == 1 ? parts.front() : nullptr, false, parts.empty()};
  b.rigid->setUserPointer(&b.ref);
  b.layer = rb.gameObject().layer();
  world->addRigidBody(b.rigid.get(), group(b.layer), mask(b.layer));
  b.dirty = false;
}

// Changes nothing in Bullet. The sweeps read the component's flag, and the stored copy tells
// sync() that the change was seen.
void PhysicsWorld::Impl::applyContinuous(Rigidbody& rb) {
  // Our own sweep (see sweepSolids) rather than Bullet's: Bullet's speculative contacts slow
  // the body a step before it touches, so the contact would report a fraction of the speed
  // it hit with.
  rb.body_->builtContinuous = rb.continuousCollision;
}

}  // namespace rb
