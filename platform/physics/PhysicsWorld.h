#pragma once
// The scene's physics world on Bullet: one made fresh for every scene (installPhysics), stepped
// exactly once per fixed engine tick (0.02 s), then its trigger and contact events are
// dispatched, one per pair of objects, to the components of both objects.
//
// Layers: every object has a physics layer (0..31); the scene decides which layers meet
// (setLayersCollide). Static colliders never meet static colliders; solid contacts need a
// dynamic body; triggers report against any object with a body (dynamic or kinematic).
//
// Events, after each step, to every component of both objects (enabled or not):
//   - one per pair of objects: a body made of several colliders (on its object and on child
//     objects without a body of their own) is one object, and so is an object with several
//     static colliders;
//   - exits before enters, triggers before contacts, so a ball that rolls from one object onto
//     another ends the step touching;
//   - a contact begins when a point touches (separation <= 0) and lasts while the pair keeps
//     contact points, so a rolling ball does not flicker; Collision::relativeVelocity is taken
//     before the solve, its contact points after it (with the solver's impulse);
//   - switching a collider off (or destroying it) ends its pairs silently, without an exit;
//   - a body with continuousCollision is swept along its path each step: it never passes
//     through a solid surface, and every trigger it crossed reports an enter (and an exit the
//     step after, when it is no longer inside).
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ray.h"
#include "platform/core/SceneSystem.h"
#include "platform/physics/WorldScale.h"

namespace rb {

class Collider;
class Engine;
class GameObject;
class Rigidbody;
class Scene;

inline constexpr std::uint32_t kAllLayers = 0xffffffffu;
inline constexpr int kLayerCount = 32;

struct RaycastHit {
  GameObject* object = nullptr;   // the object of the body hit (or of the static collider)
  Collider* collider = nullptr;   // the collider hit; nullptr for a body made of several colliders
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
};

// What a sweep may touch: objects of these layers, triggers or not, all but one object (the
// body that casts, say).
struct SweepFilter {
  std::uint32_t layerMask = kAllLayers;
  bool hitTriggers = true;
  const GameObject* ignored = nullptr;
  // False: the sweep meets the world as the last physics step left it, without first bringing
  // every collider up to date with what game code moved since (a camera's view test every
  // frame, where that would cost more than the sweep).
  bool syncFirst = true;
};

class PhysicsWorld : public SceneSystem {
 public:
  explicit PhysicsWorld(const WorldScale& scale = {});
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld() override;

  // The scene's world, or nullptr when the scene has none.
  static PhysicsWorld* of(const Scene& scene);

  const WorldScale& scale() const;
  glm::vec3 gravity() const;
  void setGravity(const glm::vec3& gravity);

  // Every pair of layers meets by default.
  void setLayersCollide(int layerA, int layerB, bool collide);
  bool layersCollide(int layerA, int layerB) const;

  // The nearest collider along the ray within maxDistance whose object's layer is in layerMask.
  std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask = kAllLayers,
                                    bool hitTriggers = true);
  // A sphere of radius swept along the ray: the first collider it touches within maxDistance.
  // The hit's distance is how far the centre got (0 when it starts touching), its point and
  // normal those of the contact. Static triangle meshes (rock walls, tracks) are hit too.
  std::optional<RaycastHit> sphereCast(const Ray& ray, float radius, float maxDistance, const SweepFilter& filter = {});

  void fixedStep(Scene& scene) override;
  void onDestroyObject(GameObject& object) override;

  // Steps taken since the world was made.
  long long stepCount() const;
  // Whether a solid contact of the object lasts after the last step (triggers do not count).
  bool touchesAnything(const GameObject& object) const;

  struct Stats {
    int dynamicBodies = 0;
    int kinematicBodies = 0;
    int staticColliders = 0;
    int triggers = 0;
    int contactPairs = 0;   // solid pairs touching after the last step
    int triggerPairs = 0;   // trigger pairs overlapping after the last step
    long long clampedMotions = 0;  // continuous-collision stops at a time of impact, in all
  };
  Stats stats() const;
  // One line per body and per touching pair, for the console's "print physics".
  std::vector<std::string> describe() const;

  // Registration by the components themselves (their onEnable / onDisable / onDestroy).
  void addBody(Rigidbody& body);
  void removeBody(Rigidbody& body);
  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);
  void bodyKinematicChanged(Rigidbody& body);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// Makes every new scene of the engine start with a fresh PhysicsWorld. The world scale is the
// engine's WorldScale service when there is one, else the built-in defaults.
void installPhysics(Engine& engine);

}  // namespace rb
