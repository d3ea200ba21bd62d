#pragma once
// Collider shapes. A collider on an object with a Rigidbody (on it or above it) is part of
// that body; alone it is static. A trigger reports enter and exit instead of colliding.
// The private sections belong to the physics back end.
#include <glm/glm.hpp>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Mesh.h"

namespace rb {

class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger = false;
  float friction = 0.6f;    // combined with the other collider's by averaging
  float bounciness = 0.0f;  // likewise

  void awake() override;
  void onDestroy() override;
  void onEnable() override;
  void onDisable() override;

  // The measures the physics world builds the shape from, read every step to see whether it
  // must be built again (a virtual call, where asking each kind in turn would cost more).
  struct Measures {
    float radius = 0.0f;
    glm::vec3 size{0.0f};
    glm::vec3 center{0.0f};
    const Mesh* mesh = nullptr;
  };
  virtual Measures measures() const { return {}; }

 protected:
  Collider();

 private:
  friend class PhysicsWorld;
  struct Shape;
  std::unique_ptr<Shape> shape_;
};

class SphereCollider : public Collider {
  RB_COMPONENT(SphereCollider)

 public:
  float radius = 0.5f;
  glm::vec3 center{0.0f};

  Measures measures() const override { return {radius, glm::vec3(0.0f), center, nullptr}; }
};

class BoxCollider : public Collider {
  RB_COMPONENT(BoxCollider)

 public:
  glm::vec3 size{1.0f};
  glm::vec3 center{0.0f};

  Measures measures() const override { return {0.0f, size, center, nullptr}; }
};

class MeshCollider : public Collider {
  RB_COMPONENT(MeshCollider)

 public:
  // Static or kinematic: the triangles (shared vertices keep contacts smooth across seams).
  // As a trigger or on a dynamic body: their convex hull.
  MeshRef mesh;

  Measures measures() const override { return {0.0f, glm::vec3(0.0f), glm::vec3(0.0f), mesh.get()}; }
};

}  // namespace rb
