/*
 * Turns race events into particle bursts. enemyPassed picks the sound and the burst for a pickup,
 * and the three ability bursts schedule their own Stop call, which ends the effect and, for
 * protection and speed, its sound too. The splash and the trail have no timer: they run until
 * stopWater or stopSpr is called.
 */
#include "race/enemy/player_EnemyBoom.h"

#include "platform/render/ParticleSystem.h"
#include "race/enemy/AudioEnemyManager.h"

namespace rb {

player_EnemyBoom::player_EnemyBoom() {
  // invoke finds its target by these names, so the strings in setAbil1, setAbil2 and setAbil3 must
  // match them exactly.
  bind("startSpr", [this] { startSpr(); });
  bind("stopSpr", [this] { stopSpr(); });
  bind("setAbil1", [this] { setAbil1(); });
  bind("setAbil2", [this] { setAbil2(); });
  bind("setAbil3", [this] { setAbil3(); });
  bind("setGold", [this] { setGold(); });
  bind("setStar", [this] { setStar(); });
  bind("setWater", [this] { setWater(); });
  bind("stopWater", [this] { stopWater(); });
  bind("Stop1", [this] { Stop1(); });
  bind("Stop2", [this] { Stop2(); });
  bind("Stop3", [this] { Stop3(); });
}

void player_EnemyBoom::awake() { registerInstance(*this); }

// A burst still playing is stopped and its particles cleared first, so a second pickup of the same
// kind shows the effect from its beginning.
void player_EnemyBoom::restart(ParticleSystem* effect) {
  if (effect == nullptr) return;
  if (effect->isPlaying()) effect->stop(true, StopBehavior::StopEmittingAndClear);
  effect->play();
}

void player_EnemyBoom::startSpr() {
  if (spr != nullptr) spr->play(false);
}

// Only the emission ends: particles already out live their time, so the trail thins away instead
// of vanishing at once.
void player_EnemyBoom::stopSpr() {
  if (spr != nullptr) spr->stop(true, StopBehavior::StopEmitting);
}

void player_EnemyBoom::setAbil1() {
  restart(spr1);
  invoke("Stop1", kProtectionSeconds);
}

void player_EnemyBoom::setAbil2() {
  restart(spr2);
  invoke("Stop2", kJumpSeconds);
}

void player_EnemyBoom::setAbil3() {
  restart(spr3);
  invoke("Stop3", kSpeedSeconds);
}

void player_EnemyBoom::setGold() { restart(spr_gold); }
void player_EnemyBoom::setStar() { restart(spr_star); }

void player_EnemyBoom::setWater() {
  if (spr_water != nullptr) spr_water->play();
}

void player_EnemyBoom::stopWater() {
  if (spr_water != nullptr) spr_water->stop(true, StopBehavior::StopEmitting);
}

void player_EnemyBoom::Stop1() {
  if (spr1 != nullptr) spr1->stop();
  if (auto* sounds = AudioEnemyManager::Instance()) sounds->stopItemProtected();
}

void player_EnemyBoom::Stop2() {
  if (spr2 != nullptr) spr2->stop();
}

void player_EnemyBoom::Stop3() {
  if (spr3 != nullptr) spr3->stop();
  if (auto* sounds = AudioEnemyManager::Instance()) sounds->stopItemSpeed();
}

void player_EnemyBoom::enemyPassed(EnemyPickup pickup) {
  AudioEnemyManager* sounds = AudioEnemyManager::Instance();
  switch (pickup) {
    case EnemyPickup::Gold:
      if (sounds != nullptr) sounds->playGold();
      setGold();
      break;
    case EnemyPickup::Star:
      if (sounds != nullptr) sounds->playItemStar();
      setStar();
      break;
    case EnemyPickup::Speed:
      if (sounds != nullptr) sounds->playItemSpeed();
      setAbil3();
      break;
    case EnemyPickup::Jump:
      if (sounds != nullptr) sounds->playItemJump();
      setAbil2();
      break;
    case EnemyPickup::Protection:
      if (sounds != nullptr) sounds->playItemProtected();
      setAbil1();
      break;
  }
}

}  // namespace rb
