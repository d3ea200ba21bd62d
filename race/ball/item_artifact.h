#pragma once
// The level's artifact. Anything reaching its zone takes it (the scene's layers decide what
// can): game record 0 "getArt" := "1", its sound and burst, the ability and menu buttons shown,
// the camera's field of view kicked to 120 and eased back. An artifact collected in an earlier
// race (game record L + 7 "artfct" not "0") is gone for good 0.5 s after the start.
//
// Scene set-up: col (its zone), col_parent (the zone of the object it hangs from, optional),
// mesh_sphere (the outer sphere's renderer), particle_idle (its idle glow), getMove (optional).
#include "platform/core/Component.h"

namespace rb {

class Collider;
class ParticleSystem;
class Renderer;
class getItemMove;

class item_artifact : public Component {
  RB_COMPONENT(item_artifact)

 public:
  static constexpr double kStatusDelay = 0.5;
  static constexpr float kPickupFov = 120.0f;

  Collider* col = nullptr;
  Collider* col_parent = nullptr;
  Renderer* mesh_sphere = nullptr;
  ParticleSystem* particle_idle = nullptr;
  getItemMove* getMove = nullptr;
  bool isUsed = false;

  item_artifact();
  void start() override;
  void onTriggerEnter(GameObject& other) override;

 private:
  void getStatus();
};

}  // namespace rb
