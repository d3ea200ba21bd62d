/*
 * Pushes the ball downhill and runs the looks that go with it: burst, camera effect and a
 * repeating shake request. The activity pushes from this component's fixedUpdate while it is
 * enabled; the ability pushes through player_abil3. Both share startLooks and stopLooks, and the
 * flags keep the looks until the second of two overlapping effects ends.
 */
#include "race/ball/player_speed.h"

#include "audio/AudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "race/ball/CameraFollow.h"
#include "race/ball/PickupRewards.h"
#include "race/ball/player_abil3.h"
#include "race/ball/player_boom.h"

namespace rb {

player_speed::player_speed() {
  bind("setActivity", [this] { setActivity(); });
  bind("setAbility", [this] { setAbility(); });
  bind("setAbilityTime", [this] { setAbilityTime(); });
  bind("stopActivity", [this] { stopActivity(); });
  bind("stopAbility", [this] { stopAbility(); });
  // The race camera shows no shake; the request keeps its rhythm for one that does.
  bind("shakePlayer", [] {});
}

void player_speed::awake() { registerInstance(*this); }

void player_speed::start() {
  body_ = gameObject().getComponent<Rigidbody>();
  setEnabled(false);
}

void player_speed::fixedUpdate() {
  // VelocityChange adds to the speed directly, whatever the ball's mass: 10 steps of kPush add 2.5
  // units/s along negative z, drag aside.
  if (body_ != nullptr) body_->addForce(movement, ForceMode::VelocityChange);
}

void player_speed::startLooks(bool shake) {
  if (shake) invokeRepeating("shakePlayer", 0.0, kShakePeriod);
  if (player_boom* boom = player_boom::Instance()) boom->setAbil3();
  if (CameraFollow* camera = CameraFollow::Instance()) camera->setSpeed();
}

void player_speed::stopLooks() {
  if (player_boom* boom = player_boom::Instance()) boom->stopAbil(2);
  if (CameraFollow* camera = CameraFollow::Instance()) camera->stopSpeed();
  if (AudioManager* audio = AudioManager::Instance()) audio->stopItemSpeed();
}

void player_speed::setActivity() {
  // startLooks begins a new repeating request, so the old one must go first or two would run side
  // by side. The pending stop goes too, which gives a repeated power-up its full time.
  cancelInvoke("shakePlayer");
  cancelInvoke("stopActivity");
  isActivity = true;
  startLooks(true);
  movement = kPush;
  setEnabled(true);
  invoke("stopActivity", pickup::activitySeconds(kActivitySeconds));
}

void player_speed::setAbility() {
  if (AudioManager* audio = AudioManager::Instance()) audio->playItemSpeed();
  cancelInvoke("shakePlayer");
  cancelInvoke("stopAbility");
  isAbility = true;
  startLooks(true);
  if (player_abil3* push = player_abil3::Instance()) push->setAbility();
  invoke("stopAbility", pickup::abilitySeconds(kAbilityRecord));
}

void player_speed::setAbilityTime() {
  if (AudioManager* audio = AudioManager::Instance()) audio->playItemSpeed();
  // No stop is scheduled here, as the caller ends this run with stopAbility. A stop left over from
  // a timed setAbility has to be cancelled, or it would end the push early.
  cancelInvoke("stopAbility");
  isAbility = true;
  startLooks(false);
  if (player_abil3* push = player_abil3::Instance()) push->setAbility();
}

void player_speed::stopActivity() {
  // Tests the other effect's flag, so an activity that ends during the ability leaves burst,
  // camera and sound running.
  if (!isAbility) stopLooks();
  setEnabled(false);
  isActivity = false;
  cancelInvoke("shakePlayer");
}

void player_speed::stopAbility() {
  if (!isActivity) stopLooks();
  if (player_abil3* push = player_abil3::Instance()) push->stopAbility();
  isAbility = false;
  cancelInvoke("shakePlayer");
}

}  // namespace rb
