#pragma once
// The speed effect on the ball. Activity (a speed power-up): 2 s x "mul2" of a push of 0.25
// units/s downhill per physics step. Ability (ability 2): the same push through player_abil3
// for game record 30 "abil_time"; setAbilityTime starts it for the slow-time ability, which
// ends it itself. The speed burst, the camera's speed effect and the speed sound stop when both
// have ended.
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "race/shared/BallAbility.h"
#include "race/shared/PowerUpEffect.h"
#include "race/shared/SlowTimeSpeed.h"

namespace rb {

class Rigidbody;

class player_speed : public Component, public SingleInstance<player_speed>, public PowerUpEffect,
                     public BallAbility, public SlowTimeSpeed {
  RB_COMPONENT(player_speed)

 public:
  static constexpr double kActivitySeconds = 2.0;
  static constexpr int kAbilityRecord = 30;
  static constexpr double kShakePeriod = 0.5;
  static constexpr glm::vec3 kPush{0.0f, 0.0f, -0.25f};

  glm::vec3 movement{0.0f};
  bool isActivity = false;
  bool isAbility = false;

  player_speed();
  void awake() override;
  void start() override;
  void fixedUpdate() override;

  Kind abilityKind() const override { return Kind::Speed; }
  void setActivity() override;
  void setAbility() override;
  void setAbilityTime() override;
  void stopActivity() override;
  void stopAbility() override;
  bool activityRunning() const override { return isActivity; }
  bool abilityRunning() const override { return isAbility; }

 private:
  void startLooks(bool shake);
  void stopLooks();

  Rigidbody* body_ = nullptr;
};

}  // namespace rb
