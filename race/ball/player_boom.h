#pragma once
// The effect bursts around the ball: protection, jump, speed and slow-time while those effects
// run, the coin and star bursts, the artifact and crystal bursts and the water splash. Each is a
// particle effect on an object of its own under the ball (set by the scene; a missing one is
// skipped).
#include <array>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "race/shared/BallBursts.h"

namespace rb {

class ParticleSystem;

class player_boom : public Component, public SingleInstance<player_boom>, public BallBursts {
  RB_COMPONENT(player_boom)

 public:
  // abil[0..3]: protection, jump, speed, slow time.
  std::array<ParticleSystem*, 4> abil{};
  ParticleSystem* gold = nullptr;
  ParticleSystem* star = nullptr;
  ParticleSystem* artifact = nullptr;
  ParticleSystem* crystal = nullptr;
  ParticleSystem* water = nullptr;

  player_boom();
  void awake() override;

  // Restarted when already playing.
  void setAbil1() { restart(abil[0]); }
  void setAbil2() { restart(abil[1]); }
  void setAbil3() { restart(abil[2]); }
  void setAbil4() override { restart(abil[3]); }
  void setGold() { restart(gold); }
  void setStar() { restart(star); }
  // Started.
  void setArtifact() { play(artifact); }
  void setCrystal() { play(crystal); }
  void setWater() override { play(water); }
  // Stop1..Stop4: the matching ability burst stops emitting.
  void stopAbil(int index);
  void stopWater() override;
  void Stop1() override { stopAbil(0); }
  void Stop2() override { stopAbil(1); }
  void Stop3() override { stopAbil(2); }
  void Stop4() override { stopAbil(3); }

 private:
  static void restart(ParticleSystem* effect);
  static void play(ParticleSystem* effect);
};

}  // namespace rb
