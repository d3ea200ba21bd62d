#pragma once
// The rock slide of level_05, on race time: the ball entering the main zone starts the timer
// (one-shot); the first rock falls at race time 75.75 s, then a tick every 3.25 s ("animPlay").
// Without course triggers a rock falls every second tick (a tick with no trigger passed since
// the last rock only arms the next one), so rocks 0, 1, 2 ... fall every 6.5 s; a trigger
// passed between ticks makes the next tick drop the next rock. At most 12 rocks (0 to 11).
//
// Scene set-up: anim (one animation per rock, state "anim_bone_rock_go"), particle (one dust
// trail per rock), sound, col (its main zone).
#include <vector>

#include "platform/core/Component.h"

namespace rb {

class Animator;
class AudioSource;
class Collider;
class ParticleSystem;

class level_05_rocks : public Component {
  RB_COMPONENT(level_05_rocks)

 public:
  static constexpr double kFirstRock = 75.75;  // race time, s
  static constexpr double kTick = 3.25;        // s
  static constexpr int kLastRock = 11;

  level_05_rocks();

  std::vector<Animator*> anim;
  std::vector<ParticleSystem*> particle;
  int triggerCount = 0;
  int previousCount = 99;
  bool notChanged = false;
  float timer_time = 0.0f;
  AudioSource* sound = nullptr;
  Collider* col = nullptr;

  void onTriggerEnter(GameObject& other) override;
  // A course trigger passed (level_05_rocks_trigger).
  void increaseCount();
  void animPlay();
};

}  // namespace rb
