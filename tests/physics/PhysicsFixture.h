#pragma once
// A real engine with a real physics world: the test builds its scene in a lambda, then steps.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace rb::test {

// Records every physics event its object hears, in order.
class EventLog : public Component {
  RB_COMPONENT(EventLog)

 public:
  struct Entry {
    std::string what;  // "triggerEnter", "triggerExit", "collisionEnter", "collisionExit"
    std::string other;
    Collision collision;
    long long step = 0;
  };
  std::vector<Entry> entries;

  int count(std::string_view what, std::string_view other = {}) const {
    int n = 0;
    for (const auto& e : entries) n += e.what == what && (other.empty() || e.other == other);
    return n;
  }
  const Entry* first(std::string_view what) const {
    for (const auto& e : entries)
      if (e.what == what) return &e;
    return nullptr;
  }

  void onTriggerEnter(GameObject& other) override { add("triggerEnter", other, {}); }
  void onTriggerExit(GameObject& other) override { add("triggerExit", other, {}); }
  void onCollisionEnter(const Collision& c) override { add("collisionEnter", *c.other, c); }
  void onCollisionExit(const Collision& c) override { add("collisionExit", *c.other, c); }

 private:
  void add(std::string what, GameObject& other, Collision c) {
    entries.push_back({std::move(what), other.name(), std::move(c), PhysicsWorld::of(scene())->stepCount()});
  }
};

// A dynamic ball of the game's size.
inline Rigidbody& addBall(GameObject& object, float radius = 5.0f, float mass = 10.0f) {
  auto& sphere = object.addComponent<SphereCollider>();
  sphere.radius = radius;
  auto& body = object.addComponent<Rigidbody>();
  body.mass = mass;
  return body;
}
inline BoxCollider& addBox(GameObject& object, glm::vec3 size, bool trigger = false) {
  auto& box = object.addComponent<BoxCollider>();
  box.size = size;
  box.isTrigger = trigger;
  return box;
}

// Runs a callback in every fixedUpdate of its object (forces are applied there).
class EachStep : public Component {
  RB_COMPONENT(EachStep)

 public:
  explicit EachStep(std::function<void()> run) : run_(std::move(run)) {}
  void fixedUpdate() override { run_(); }

 private:
  std::function<void()> run_;
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() { installPhysics(engine); }

  void load(std::function<void(Scene&)> build) {
    engine.registerScene("test", std::move(build));
    ASSERT_TRUE(engine.loadScene("test"));
  }
  Scene& scene() { return engine.currentScene(); }
  PhysicsWorld& world() { return *PhysicsWorld::of(scene()); }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.frame(kFixedStepTicks);
  }

  Engine engine;
};

}  // namespace rb::test
