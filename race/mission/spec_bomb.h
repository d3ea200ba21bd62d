#pragma once
// A bomb of the bomb mission: it smoulders until anything enters its zone, then explodes once,
// breaks the ball (an unbreakable ball stays whole) and is gone.
//
// Scene set-up: col (its trigger zone), spr_boom1 (explosion effect), spr_boom2 (idle effect),
// mesh (its look), sound (optional; the break sound of the course otherwise).
#include "platform/core/Component.h"

namespace rb {

class AudioSource;
class Collider;
class ParticleSystem;

class spec_bomb : public Component {
  RB_COMPONENT(spec_bomb)

 public:
  Collider* col = nullptr;
  ParticleSystem* spr_boom1 = nullptr;
  ParticleSystem* spr_boom2 = nullptr;
  GameObject* mesh = nullptr;
  AudioSource* sound = nullptr;

  void awake() override;
  void onTriggerEnter(GameObject& other) override;
  bool exploded() const { return exploded_; }

 private:
  bool exploded_ = false;
};

}  // namespace rb
