#pragma once
// A red mine: anything entering its zone wakes it (one-shot); 0.5 s later ("go") it races along
// its path, blinking, and explodes ("boom") `time` seconds after it started, or at once when the
// player's ball touches its body (enemyRedCol). The explosion happens once, while its body is
// still shown: the flash, the sound, the body hidden and the blast sphere opened to radius 80
// for 0.25 s ("stop_boom").
//
// Scene set-up: spl_cont (the path follower), spr1 (its running light), spr_start1, spr_start2
// (the start bursts), spr_boom (the explosion), col_boom (the blast sphere, on the body's
// object), snd_start, snd_boom, mesh1 (the body), mesh2 (the red lamp that blinks), col (its
// own wake zone), body (the child enemyRedCol).
#include "platform/core/Component.h"

namespace rb {

class AudioSource;
class MeshRenderer;
class MinePath;
class ParticleSystem;
class SphereCollider;
class enemyRedCol;

class enemyRed : public Component {
  RB_COMPONENT(enemyRed)

 public:
  static constexpr double kGoDelay = 0.5;        // s from the wake-up to the run
  static constexpr float kBlastRadius = 80.0f;   // world units
  static constexpr double kBlastSeconds = 0.25;
  static constexpr double kBlinkPeriod = 0.3;    // s: the lamp is lit half of it

  enemyRed();

  MinePath* spl_cont = nullptr;
  ParticleSystem* spr1 = nullptr;
  ParticleSystem* spr_start1 = nullptr;
  ParticleSystem* spr_start2 = nullptr;
  ParticleSystem* spr_boom = nullptr;
  SphereCollider* col_boom = nullptr;
  float time = 5.0f;  // s from the start of the run to the explosion
  AudioSource* snd_start = nullptr;
  AudioSource* snd_boom = nullptr;
  MeshRenderer* mesh1 = nullptr;
  MeshRenderer* mesh2 = nullptr;
  SphereCollider* col = nullptr;
  enemyRedCol* body = nullptr;

  void start() override;
  void update() override;
  void onTriggerEnter(GameObject& other) override;

  void go();
  void boom();
  bool exploded() const { return exploded_; }

 private:
  void stopBoom();

  bool exploded_ = false;
  double blinkClock_ = 0.0;
};

}  // namespace rb
