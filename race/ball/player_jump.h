#pragma once
// The jump effect on the ball. Activity (a jump power-up): 0.35 s x "mul2" of a lift of 15
// units/s upward per 0.02 s of physics time. Ability (ability 1): the same lift through
// player_abil2 for game record 29 "abil_time"; started again while it runs, it still ends when
// the earlier end falls due. The jump burst stops when both have ended.
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "race/shared/BallAbility.h"
#include "race/shared/PowerUpEffect.h"

namespace rb {

class Rigidbody;

class player_jump : public Component, public SingleInstance<player_jump>, public PowerUpEffect,
                    public BallAbility {
  RB_COMPONENT(player_jump)

 public:
  static constexpr double kActivitySeconds = 0.35;
  static constexpr int kAbilityRecord = 29;
  static constexpr glm::vec3 kLift{0.0f, 15.0f, 0.0f};

  glm::vec3 movement{0.0f};
  bool isActivity = false;
  bool isAbility = false;

  player_jump();
  void awake() override;
  void start() override;
  void fixedUpdate() override;

  Kind abilityKind() const override { return Kind::Jump; }
  void setActivity() override;
  void setAbility() override;
  void stopActivity() override;
  void stopAbility() override;
  bool activityRunning() const override { return isActivity; }
  bool abilityRunning() const override { return isAbility; }

 private:
  Rigidbody* body_ = nullptr;
};

}  // namespace rb
