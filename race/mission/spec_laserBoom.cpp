/*
 * Runs a mine through waiting, armed and exploded, using two delayed calls chained by name. An
 * entry at 0 s arms it, colBoom switches the explosion zone on at 3.0 s and stopBoom switches it
 * off at 3.1 s. Breaking the ball is left to the component on that zone.
 */
#include "race/mission/spec_laserBoom.h"

#include <functional>
#include <random>

#include "audio/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "race/mission/SpecialMission.h"

namespace rb {

// These names must match the strings given to invoke below.
spec_laserBoom::spec_laserBoom() {
  bind("colBoom", [this] { colBoom(); });
  bind("stopBoom", [this] { stopBoom(); });
}

void spec_laserBoom::awake() {
  drawRadius();
  if (col_boom != nullptr) col_boom->setEnabled(false);
}

// Seeded by the run's seed and the mine's name: a scripted run repeats, two mines differ.
void spec_laserBoom::drawRadius() {
  // The mission registers itself in its own awake, which must come first; without it the collider
  // keeps the radius it was set up with.
  const SpecialMission* mission = SpecialMission::Instance();
  if (col == nullptr || mission == nullptr) return;
  float lo = isTwo ? mission->getSpecLaserMin2() : mission->getSpecLaserMin();
  float hi = isTwo ? mission->getSpecLaserMax2() : mission->getSpecLaserMax();
  // The distribution needs its lower bound first, so a range entered as 250 to 150 is turned
  // round.
  if (hi < lo) std::swap(lo, hi);
  std::mt19937 random(engine().randomSeed() ^ static_cast<std::uint32_t>(std::hash<std::string>{}(gameObject().name())));
  col->radius = lo == hi ? lo : std::uniform_real_distribution<float>(lo, hi)(random);
  // The disc has radius 1, so the scale is the radius itself: 180 gives a disc of radius 180, with
  // its height unscaled.
  if (range != nullptr) range->transform().scale = {col->radius, 1.0f, col->radius};
  // The zone took its shape when it was switched on: switch it on again with the new radius.
  if (col->enabled() && col->gameObject().activeInHierarchy()) {
    col->setEnabled(false);
    col->setEnabled(true);
  }
}

float spec_laserBoom::armingRadius() const { return col != nullptr ? col->radius : 0.0f; }

void spec_laserBoom::onTriggerEnter(GameObject&) {
  // Later entries are ignored, so they cannot restart the fuse.
  if (armed_ || (col != nullptr && !col->enabled())) return;
  armed_ = true;
  if (col != nullptr) col->setEnabled(false);
  if (range != nullptr) range->setActive(false);
  if (spr_boom1 != nullptr) spr_boom1->play();
  if (sound != nullptr) {
    sound->play();
  } else if (AudioManager* audio = AudioManager::Instance()) {
    audio->playTimeLast();
  }
  invoke("colBoom", kFuse);
}

void spec_laserBoom::colBoom() {
  exploded_ = true;
  if (col_boom != nullptr) col_boom->setEnabled(true);
  if (spr_boom1 != nullptr) spr_boom1->stop();
  if (spr_boom2 != nullptr) spr_boom2->play();
  if (AudioManager* audio = AudioManager::Instance()) audio->playRocksBreak();
  invoke("stopBoom", kBlastTime);
}

void spec_laserBoom::stopBoom() {
  if (col_boom != nullptr) col_boom->setEnabled(false);
}

}  // namespace rb
