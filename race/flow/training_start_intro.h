#pragma once
// The training course's intro ball: hides the racing ball while the intro ball plays its
// particle effects and comes alive, then swaps the racing ball back in.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "platform/render/Material.h"

namespace rb {

class MeshRenderer;
class ParticleSystem;

class training_start_intro : public Component, public SingleInstance<training_start_intro> {
  RB_COMPONENT(training_start_intro)

 public:
  static constexpr double kComeAliveDelay = 0.8;

  training_start_intro();

  // Scene content.
  ParticleSystem* spr1 = nullptr;  // the intro ball's particle effects
  ParticleSystem* spr2 = nullptr;
  MeshRenderer* player_intro = nullptr;
  MeshRenderer* player_intro_normal = nullptr;
  Material mat;         // the intro ball's living material
  Material mat_normal;  // and its second layer's
  MeshRenderer* player_mesh = nullptr;
  MeshRenderer* player_normal = nullptr;
  MeshRenderer* player_shadow = nullptr;

  void awake() override;

  void train1();
  void train3();
  void train9();

 private:
  void showRacingBall(bool shown);
};

}  // namespace rb
