#pragma once
// The artifact door of level_19: the player's ball entering its zone (one-shot) counts the
// artifacts held, n = game record 1 "artfct" (earlier races) + game record 0 "getArt" (this
// race). Slots 0 to n - 1 light up with the check sound; 2 s later ("stopSpr") the slot effects
// stop and every slot shows the filled material. With all 20 the door opens 1.75 s after the
// entry ("openDoor": the door's "open" trigger, dust, its sound; the dust stops 1.5 s later).
//
// Scene set-up: anim (the door), anim_artifact (one slot animation per artifact, up to 20), spr
// (slot effects), art_mesh (slot meshes), art_apply (the filled slot's material), spr_rock
// (dust), door_open, door_check (sounds), col (its zone).
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace rb {

class Animator;
class AudioSource;
class Collider;
class MeshRenderer;
class ParticleSystem;

class level_19_opendoor : public Component {
  RB_COMPONENT(level_19_opendoor)

 public:
  static constexpr int kAllArtifacts = 20;
  static constexpr double kOpenAfter = 1.75;  // s
  static constexpr double kSlotsSettle = 2.0;  // s
  static constexpr double kDustFor = 1.5;     // s

  level_19_opendoor();

  Animator* anim = nullptr;
  std::vector<Animator*> anim_artifact;
  std::vector<ParticleSystem*> spr;
  std::vector<MeshRenderer*> art_mesh;
  Material art_apply;
  std::vector<ParticleSystem*> spr_rock;
  AudioSource* door_open = nullptr;
  AudioSource* door_check = nullptr;
  Collider* col = nullptr;

  void onTriggerEnter(GameObject& other) override;
  int artifactsCounted() const { return counted_; }

 private:
  void openDoor();
  void stopSpr();
  void stopRocks();

  int counted_ = -1;
};

}  // namespace rb
