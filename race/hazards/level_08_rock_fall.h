#pragma once
// A falling rock that breaks: startFall() sends the whole rock along its forward direction at
// 800 units/s, trailing dust; the first thing it meets (its zone touching a body, or a solid
// surface ahead of it) stops it: the whole rock hides, its broken pieces take over under physics
// with a dust wave and the rocks-break sound, and 5 s later ("stopRocks") the pieces freeze where
// they lie. The level_08 rock rain and the intro both let rocks fall this way.
//
// Scene set-up: rocks (the object holding the broken pieces, inactive), rigidRocks (their
// bodies), rigidFullRock and meshFullRock (the whole rock), particle (its trail), spr_wave (the
// impact), col (its zone).
#include <vector>

#include "platform/core/Component.h"
#include "race/shared/FallingRock.h"

namespace rb {

class Collider;
class MeshRenderer;
class ParticleSystem;
class Rigidbody;

class level_08_rock_fall : public Component, public FallingRock {
  RB_COMPONENT(level_08_rock_fall)

 public:
  static constexpr float kSpeed = 800.0f;        // world units per second
  static constexpr double kFreezeAfter = 5.0;    // s from the impact

  level_08_rock_fall();

  GameObject* rocks = nullptr;
  std::vector<Rigidbody*> rigidRocks;
  Rigidbody* rigidFullRock = nullptr;
  MeshRenderer* meshFullRock = nullptr;
  ParticleSystem* particle = nullptr;
  ParticleSystem* spr_wave = nullptr;
  Collider* col = nullptr;
  float radius = 0.0f;  // of the whole rock: how far ahead it looks for a surface
  bool isFalling = false;

  void start() override;
  void update() override;
  void onTriggerEnter(GameObject& other) override;

  void startFall() override;
  bool broken() const { return broken_; }

 private:
  void breakApart();
  void stopRocks();

  bool broken_ = false;
};

}  // namespace rb
