/*
 * Moves, retires and emits particles in one step per frame. The playing flag says the effect is
 * alive, the emitting flag that it still makes particles, so a stopped effect plays on until its
 * last particle dies. Rate emission and bursts both go through spawn, which holds the cap and
 * draws from one seeded generator.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/core/Time.h"

namespace rb {

namespace {

void collect(GameObject& object, std::vector<ParticleSystem*>& out) {
  for (const auto& c : object.components())
    if (auto* ps = dynamic_cast<ParticleSystem*>(c.get())) out.push_back(ps);
  for (const auto& child : object.children()) collect(*child, out);
}

}  // namespace

template <class Visit>
void ParticleSystem::forEachInTree(bool withChildren, Visit&& visit) {
  if (!withChildren) {
    visit(*this);
    return;
  }
  std::vector<ParticleSystem*> all;
  collect(gameObject(), all);
  for (ParticleSystem* ps : all) visit(*ps);
}

void ParticleSystem::awake() {
  if (playOnAwake) {
    playing_ = true;
    emitting_ = true;
  }
}

void ParticleSystem::play(bool withChildren) {
  forEachInTree(withChildren, [](ParticleSystem& ps) {
    // Only a stopped or finished effect restarts its cycle; playing a running one does not extend
    // it.
    if (!ps.playing_ || !ps.emitting_) ps.cycleTime_ = 0.0f;
    ps.playing_ = true;
    ps.emitting_ = true;
  });
}

void ParticleSystem::stop(bool withChildren, StopBehavior behavior) {
  forEachInTree(withChildren, [behavior](ParticleSystem& ps) {
    // With StopEmitting the playing flag stays set; simulate clears it once no particles are left.
    ps.emitting_ = false;
    ps.emitCarry_ = 0.0f;
    if (behavior == StopBehavior::StopEmittingAndClear) {
      ps.particles_.clear();
      ps.playing_ = false;
    }
  });
}

void ParticleSystem::clear(bool withChildren) {
  forEachInTree(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

void ParticleSystem::spawn(const glm::mat4& world) {
  // Seeding waits for the first birth, so a seed set after construction counts; later changes to
  // it have no effect.
  if (!seeded_) {
    random_.seed(seed);
    seeded_ = true;
  }
  // A full pool returns before drawing any random number. The order of the draws below decides
  // what a seed produces.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  glm::vec3 dir;
  if (shape == EmitterShape::Sphere) {
    // An even height in -1..1 with an even angle spreads directions evenly over the sphere,
    // without crowding the poles.
    const float z = unit(random_) * 2.0f - 1.0f;
    const float a = unit(random_) * 6.2831853f;
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    dir = {r * std::cos(a), z, r * std::sin(a)};
  } else {
    // The square root keeps births from crowding the axis: a draw of 0.25 in a 20 degree cone
    // gives 10 degrees, not 5.
    const float spread = glm::radians(shapeAngle) * std::sqrt(unit(random_));
    const float a = unit(random_) * 6.2831853f;
    dir = {std::sin(spread) * std::cos(a), std::cos(spread), std::sin(spread) * std::sin(a)};
  }
  const float radius = shapeRadius * std::sqrt(unit(random_));
  const glm::vec3 offset = glm::vec3(dir.x, 0.0f, dir.z) * radius;
  Particle p;
  p.position = worldSpace ? glm::vec3(world * glm::vec4(offset, 1.0f)) : offset;
  // Jitter only slows: at 0.3 the speed is 70 to 100 percent of startSpeed.
  const glm::vec3 localVelocity = dir * startSpeed * (1.0f - speedJitter * unit(random_));
  p.velocity = worldSpace ? glm::vec3(world * glm::vec4(localVelocity, 0.0f)) : localVelocity;
  p.color = startColor;
  p.size = startSize * (0.75f + 0.5f * unit(random_));
  p.age = 0.0f;
  p.lifetime = startLifetime * (0.8f + 0.4f * unit(random_));
  particles_.push_back(p);
}

void ParticleSystem::emit(int count) {
  const glm::mat4 world = gameObject().worldMatrix();
  // Bursts skip the emission budget but not maxParticles.
  for (int i = 0; i < count; ++i) spawn(world);
}

void ParticleSystem::update() {
  // The quality preset thins the emission, headless as in the window, so both keep the same state.
  if (const auto* quality = engine().services().find<GraphicsQuality>()) emissionBudget_ = quality->preset().particleBudget;
  simulate(static_cast<float>(time().deltaTime()));
}

void ParticleSystem::simulate(float dt) {
  if (dt <= 0.0f) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    // The floor at zero stops strong drag or a long step from reversing the velocity.
    p.velocity *= std::max(0.0f, 1.0f - drag * dt);
    p.position += p.velocity * dt;
  }
  // The dead go before the births below, which frees room under maxParticles.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_ || !emitting_) {
    if (!emitting_ && particles_.empty()) playing_ = false;
    return;
  }
  cycleTime_ += dt;
  // Fractions carry over between steps: 30 per second at 60 frames adds 0.5 a frame, so one is
  // born every second frame.
  emitCarry_ += emissionRate * emissionBudget_ * dt;
  const glm::mat4 world = gameObject().worldMatrix();
  while (emitCarry_ >= 1.0f) {
    spawn(world);
    // The carry drops even when spawn refuses, so a full pool builds up no backlog.
    emitCarry_ -= 1.0f;
  }
  // Tested after the births, so the step that ends a cycle still emits.
  if (!looping && cycleTime_ >= duration) emitting_ = false;
}

bool ParticleSystem::worldBounds(BoundingSphere& bounds) const {
  // The emitter's reach: how far a particle can travel in its life, plus its size.
  const float reach = startSpeed * startLifetime + 0.5f * glm::length(gravity) * startLifetime * startLifetime;
  bounds.centre = gameObject().worldPosition();
  bounds.radius = reach + startSize + shapeRadius;
  return playing_ || !particles_.empty();
}

}  // namespace rb
