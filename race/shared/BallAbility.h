#pragma once

#include "platform/core/Scene.h"
// A ball's button ability (player_protected, player_jump, player_speed): the ability button
// starts the one of the selected ball's kind, the race end stops it.

namespace rb {

class BallAbility {
 public:
  // The ability states of the ball records; 3 (slow time) has no component of its own.
  enum class Kind { Protection = 0, Jump = 1, Speed = 2 };
  virtual ~BallAbility() = default;
  virtual Kind abilityKind() const = 0;
  virtual void setAbility() = 0;
  virtual void stopAbility() = 0;
};

namespace race {

// The scene's ability of that kind; nullptr when it has none.
inline BallAbility* findAbility(const Scene& scene, BallAbility::Kind kind) {
  BallAbility* found = nullptr;
  scene.forEachObject([&](GameObject& object) {
    for (const auto& c : object.components()) {
      auto* ability = dynamic_cast<BallAbility*>(c.get());
      if (found == nullptr && ability != nullptr && ability->abilityKind() == kind) found = ability;
    }
  });
  return found;
}

}  // namespace race
}  // namespace rb
