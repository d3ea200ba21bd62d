#pragma once
// An energy pickup of the collect mission: taken once, it counts on the race's mission counter
// (IngameScores' spec) with the star's burst and sound.
//
// Scene set-up: col (its trigger zone), particle (its glow), getMove (its magnet, optional),
// look (optional: its mesh, hidden once taken).
#include "platform/core/Component.h"

namespace rb {

class Collider;
class ParticleSystem;
class getItemMove;

class spec_energy_pickup : public Component {
  RB_COMPONENT(spec_energy_pickup)

 public:
  Collider* col = nullptr;
  ParticleSystem* particle = nullptr;
  getItemMove* getMove = nullptr;
  GameObject* look = nullptr;
  bool isUsed = false;

  void start() override;
  void onTriggerEnter(GameObject& other) override;
  int check() const { return isUsed ? 1 : 0; }
};

}  // namespace rb
