#pragma once
// A block of level_19 that slides open: the player's ball entering its zone (one-shot) starts
// its effects and one of its two sounds (even odds), and the block rises along its own up axis
// at 100 units/s for `time` seconds ("stop").
//
// Scene set-up: col (its sphere zone), spr1, spr2 (effects), snd (the source), sound (the two
// clips), time.
#include <array>
#include <random>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace rb {

class AudioSource;
class Collider;
class ParticleSystem;

class level_19_openblock : public Component {
  RB_COMPONENT(level_19_openblock)

 public:
  static constexpr float kRise = 100.0f;  // world units per second

  level_19_openblock();

  Collider* col = nullptr;
  ParticleSystem* spr1 = nullptr;
  ParticleSystem* spr2 = nullptr;
  AudioSource* snd = nullptr;
  std::array<ClipRef, 2> sound;
  bool activity = false;
  float time = 0.8f;  // s

  void start() override;
  void update() override;
  void onTriggerEnter(GameObject& other) override;

 private:
  void stop();

  std::mt19937 random_;
};

}  // namespace rb
