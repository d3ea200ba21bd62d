#pragma once
// The dust trail of a rock whose drop is an animation: the animation's event "startDust" plays
// it as the rock sets off.
#include "platform/core/Component.h"

namespace rb {

class ParticleSystem;

class RockDust : public Component {
  RB_COMPONENT(RockDust)

 public:
  RockDust();

  ParticleSystem* dust = nullptr;
};

}  // namespace rb
