#pragma once
// What the protection sphere does: while a protection runs, every breakable obstacle ("breakWall",
// "breakWall_rock") it reaches breaks apart (its colliders off, its looks hidden, the rocks'
// sound), so a larger radius clears the way earlier: the power-up's "getPrt" a little, the
// ability's 100 a wide path. Outside a protection the sphere keeps its normal radius and only
// watches what is inside, so an obstacle already in reach breaks the moment a protection starts.
//
// Scene set-up: on the protection sphere's object (a trigger on a kinematic body of its own, on
// kShieldLayer, which meets breakable obstacles only).
#include <vector>

#include "platform/core/Component.h"

namespace rb {

class ProtectionShield : public Component {
  RB_COMPONENT(ProtectionShield)

 public:
  static constexpr int kShieldLayer = 13;

  void setProtecting(bool on);
  bool protecting() const { return protecting_; }
  int smashed() const { return smashed_; }

  void onTriggerEnter(GameObject& other) override;
  void onTriggerExit(GameObject& other) override;

  static bool isBreakable(const GameObject& other);

 private:
  void smash(GameObject& obstacle);

  std::vector<GameObject*> inside_;
  bool protecting_ = false;
  int smashed_ = 0;
};

}  // namespace rb
