/*
 * Two timed effects lift the ball and share one burst on player_boom. The activity enables this
 * component so that its own fixedUpdate pushes, while the ability hands the push to player_abil2
 * and leaves the enabled state alone. Both schedule their end by a name bound in the constructor,
 * and the two flags let the effect that ends last stop the burst.
 */
#include "race/ball/player_jump.h"

#include "audio/AudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "race/ball/PickupRewards.h"
#include "race/ball/player_abil2.h"
#include "race/ball/player_boom.h"

namespace rb {

player_jump::player_jump() {
  bind("setActivity", [this] { setActivity(); });
  bind("setAbility", [this] { setAbility(); });
  bind("stopActivity", [this] { stopActivity(); });
  bind("stopAbility", [this] { stopAbility(); });
  bind("shakePlayer", [] {});  // the race camera shows no shake
}

void player_jump::awake() { registerInstance(*this); }

void player_jump::start() {
  body_ = gameObject().getComponent<Rigidbody>();
  setEnabled(false);
}

void player_jump::fixedUpdate() {
  if (body_ != nullptr) body_->addForce(jumpLift(movement, time().fixedDeltaTime()), ForceMode::VelocityChange);
}

void player_jump::setActivity() {
  // Drops the stop still pending from an earlier power-up; otherwise it would fall due in the
  // middle of the new run and cut it short.
  cancelInvoke("stopActivity");
  isActivity = true;
  invoke("shakePlayer", 0.0);
  if (player_boom* boom = player_boom::Instance()) boom->setAbil2();
  movement = kLift;
  setEnabled(true);
  invoke("stopActivity", pickup::activitySeconds(kActivitySeconds));
}

void player_jump::setAbility() {
  if (AudioManager* audio = AudioManager::Instance()) audio->playItemJump();
  isAbility = true;
  invoke("shakePlayer", 0.0);
  if (player_boom* boom = player_boom::Instance()) boom->setAbil2();
  if (player_abil2* lift = player_abil2::Instance()) lift->setAbility();
  invoke("stopAbility", pickup::abilitySeconds(kAbilityRecord));
}

void player_jump::stopActivity() {
  // The other effect's flag decides: if the activity ends while the ability still runs, the burst
  // stays and stopAbility ends it later.
  if (!isAbility)
    if (player_boom* boom = player_boom::Instance()) boom->stopAbil(1);
  setEnabled(false);
  isActivity = false;
}

void player_jump::stopAbility() {
  if (!isActivity)
    if (player_boom* boom = player_boom::Instance()) boom->stopAbil(1);
  if (player_abil2* lift = player_abil2::Instance()) lift->stopAbility();
  isAbility = false;
}

}  // namespace rb
