/*
 * Guards the ball for a time by changing four things together: the radius of its sphere, its
 * layer, the shield and the visible shell. The activity and the ability both go through protect
 * and unprotect, and their flags make sure that an effect joining a running one does not set these
 * up again and that the first to end does not take them down. Timed stops run by the names bound
 * in the constructor.
 */
#include "race/ball/player_protected.h"

#include <string>

#include "audio/AudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "race/ball/BallRecords.h"
#include "race/ball/PickupRewards.h"
#include "race/ball/ProtectionShield.h"
#include "race/ball/RaceFacts.h"
#include "race/ball/player_boom.h"
#include "race/ball/player_control.h"
#include "store/RecordKeys.h"

namespace rb {

player_protected::player_protected() {
  bind("setActivity", [this] { setActivity(); });
  bind("setAbility", [this] { setAbility(); });
  bind("stopActivity", [this] { stopActivity(); });
  bind("stopAbility", [this] { stopAbility(); });
  bind("setStopSpeed", [this] { setStopSpeed(); });
  bind("shakePlayer", [] {});  // the race camera shows no shake
}

void player_protected::awake() { registerInstance(*this); }

void player_protected::start() {
  if (shell != nullptr) shell->setEnabled(false);
  // Until this delayed call the sphere keeps the radius it was given in the scene.
  invoke("setStopSpeed", kStopSpeedDelay);
}

float player_protected::radius() const { return col != nullptr ? col->radius : 0.0f; }

void player_protected::setRadius(float radius) {
  if (col != nullptr) col->radius = radius;
}

void player_protected::setStopSpeed() {
  const bool fixedBall = race::levelIndex(scene()) == 0 || race::specialMissionOn(scene());
  setRadius(ballrec::gameNumber(fixedBall ? record::kFixedBall : record::kPlayerBall, key::ball::guardRadius));
}

void player_protected::protect(float radius) {
  ballrec::setGame(record::kRace, key::race::protectionOn, "1");
  setRadius(radius);
  // A finished ball already passes everything on its unbreakable layer.
  const int layer = gameObject().layer();
  // Remembers the layer just when the ball is not yet protected. A second power-up during the
  // first calls protect again with the ball already on layer 14; saving that would make unprotect
  // put the ball back on 14 for good.
  if (layer != player_control::kUnbreakableLayer && layer != kProtectedLayer) {
    layerBefore_ = layer;
    gameObject().setLayer(kProtectedLayer);
  }
  if (shield != nullptr) shield->setProtecting(true);
  if (shell != nullptr) shell->setEnabled(true);
}

void player_protected::unprotect() {
  if (player_boom* boom = player_boom::Instance()) boom->stopAbil(0);
  setRadius(ballrec::gameNumber(record::kPlayerBall, key::ball::guardRadius));
  ballrec::setGame(record::kRace, key::race::protectionOn, "0");
  if (gameObject().layer() == kProtectedLayer) gameObject().setLayer(layerBefore_);
  if (shield != nullptr) shield->setProtecting(false);
  if (AudioManager* audio = AudioManager::Instance()) audio->stopItemProtected();
  if (shell != nullptr) shell->setEnabled(false);
}

void player_protected::setActivity() {
  cancelInvoke("stopActivity");
  isActivity = true;
  invoke("shakePlayer", 0.0);
  if (player_boom* boom = player_boom::Instance()) boom->setAbil1();
  // Skipped while the ability runs, so a power-up picked up then leaves the radius at 100 and adds
  // just its own end time.
  if (!isAbility) protect(ballrec::gameNumber(record::kRace, key::race::protectionRadius));
  invoke("stopActivity", pickup::activitySeconds(kActivitySeconds));
}

void player_protected::setAbility() {
  // Cancels the ability's own stop and no other: a repeat gets its full time again, while a
  // running activity keeps its end.
  cancelInvoke("stopAbility");
  if (AudioManager* audio = AudioManager::Instance()) audio->playItemProtected();
  isAbility = true;
  invoke("shakePlayer", 0.0);
  if (player_boom* boom = player_boom::Instance()) boom->setAbil1();
  if (!isActivity) protect(kAbilityRadius);
  invoke("stopAbility", pickup::abilitySeconds(kAbilityRecord));
}

void player_protected::stopActivity() {
  // With the ability still running, the shared set-up is left for stopAbility to undo.
  if (!isAbility) unprotect();
  isActivity = false;
}

void player_protected::stopAbility() {
  if (!isActivity) unprotect();
  isAbility = false;
}

}  // namespace rb
