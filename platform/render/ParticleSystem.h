#pragma once
// A particle effect (sprays, dust, sparks, pick-up bursts): particles born at the object's
// position in a cone or sphere, moving under gravity and drag, fading and shrinking over their
// life. Simulated on scaled game time in update(), headless too, with a seeded generator so runs
// repeat. play/stop/clear act on the effects of child objects as well unless told otherwise.
#include <cstdint>
#include <glm/glm.hpp>
#include <random>
#include <vector>

#include "platform/render/Renderer.h"

namespace rb {

enum class StopBehavior { StopEmittingAndClear, StopEmitting };
enum class EmitterShape { Cone, Sphere };

struct Particle {
  glm::vec3 position;
  glm::vec3 velocity;
  glm::vec4 color;
  float size;
  float age;       // seconds
  float lifetime;  // seconds
};

class ParticleSystem : public Renderer {
  RB_COMPONENT(ParticleSystem)

 public:
  // Emission.
  glm::vec4 startColor{1.0f};
  glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};  // multiplies startColor at the end of a life
  float startSize = 10.0f;        // world units
  float endSizeFactor = 0.4f;     // size at the end of a life, relative to startSize
  float startSpeed = 200.0f;      // world units per second
  float speedJitter = 0.3f;       // 0..1 random spread of the speed
  float startLifetime = 1.0f;     // seconds
  float emissionRate = 30.0f;     // particles per second while emitting
  int maxParticles = 400;
  float duration = 1.0f;          // seconds of one cycle
  bool looping = true;
  bool playOnAwake = true;
  bool worldSpace = true;         // particles stay where they were born when the object moves
  EmitterShape shape = EmitterShape::Cone;
  float shapeAngle = 20.0f;       // cone half-angle, degrees, around the object's +y axis
  float shapeRadius = 0.0f;       // births spread within this radius
  glm::vec3 gravity{0.0f, -300.0f, 0.0f};  // world units / s²
  float drag = 0.5f;              // fraction of velocity lost per second
  bool additive = false;          // glowing sparks add light; smoke and spray blend
  std::uint32_t seed = 1;

  // Controls (withChildren: the same on every ParticleSystem below this object).
  void play(bool withChildren = true);
  void stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void clear(bool withChildren = true);
  // Emits count particles at once (bursts), whether playing or not.
  void emit(int count);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  std::size_t particleCount() const { return particles_.size(); }
  const std::vector<Particle>& particles() const { return particles_; }
  float emissionBudget() const { return emissionBudget_; }

  // The fraction of emissionRate emitted: the quality preset's particle budget, read each frame.

  void awake() override;
  void update() override;
  // Advances the effect by dt seconds (update() calls it with the frame's game time).
  void simulate(float dt);

  bool worldBounds(BoundingSphere& bounds) const override;
  RenderItem renderItem() override { return this; }

 private:
  template <class Visit>
  void forEachInTree(bool withChildren, Visit&& visit);
  void spawn(const glm::mat4& world);

  std::vector<Particle> particles_;
  std::mt19937 random_{1};
  bool playing_ = false;
  bool emitting_ = false;
  bool seeded_ = false;
  float cycleTime_ = 0.0f;
  float emitCarry_ = 0.0f;
  float emissionBudget_ = 1.0f;
};

}  // namespace rb
