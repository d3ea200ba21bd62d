/*
 * Shared steps that pickups run when a ball touches them. Tallies and experience live as text in
 * the game records, so each change reads a number, adds to it and writes it back. Pop-ups,
 * counters and enemy effects are looked up in the scene at each call, and a scene without them
 * still gets its records updated.
 */
#include "race/ball/PickupRewards.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Engine.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "race/ball/BallRecords.h"
#include "race/shared/RaceQueries.h"
#include "race/shared/RaceScoreDisplay.h"

namespace rb::pickup {

bool isPlayer(const GameObject& other) { return other.tag() == "Player"; }
bool isEnemy(const GameObject& other) { return other.tag() == "Enemy"; }

void count(std::string_view key) {
  const int now = ballrec::gameInteger(record::kRace, key);
  ballrec::setGame(record::kRace, key, std::to_string(now + 1));
}

int rewardExperience(Scene& scene, std::string_view perKey) {
  const int per = ballrec::gameInteger(record::kRace, perKey);
  const float multiplier = ballrec::gameNumber(record::kProfile, key::profile::experienceMultiplier);
  // The product is rounded to the nearest whole number, halves away from zero: 5 experience at a
  // multiplier of 1.5 is 7.5 and pays 8.
  const int reward = static_cast<int>(std::lround(static_cast<float>(per) * multiplier));
  if (auto* popups = scene.findComponent<RacePickupPopups>()) popups->setExp(reward);
  const int exp = ballrec::gameInteger(record::kRace, key::race::experience);
  // The new total is stored before the counters are told to update. The pop-up above got only this
  // reward, not the total.
  ballrec::setGame(record::kRace, key::race::experience, std::to_string(exp + reward));
  if (auto* counters = scene.findComponent<RaceScoreCounters>()) counters->updateEx();
  return reward;
}

void showGold(Scene& scene) {
  if (auto* popups = scene.findComponent<RacePickupPopups>()) popups->setGold();
  if (auto* counters = scene.findComponent<RaceScoreCounters>()) counters->updateGold();
}

// Particle systems are renderers too, but they stay enabled here; stopParticles empties them
// instead.
void hideLooks(GameObject& object) {
  std::vector<Renderer*> renderers;
  object.getComponentsInChildren(renderers);
  for (Renderer* renderer : renderers)
    if (dynamic_cast<ParticleSystem*>(renderer) == nullptr) renderer->setEnabled(false);
  stopParticles(object);
}

void stopParticles(GameObject& object) {
  if (auto* particles = object.getComponentInChildren<ParticleSystem>()) {
    particles->stop(true, StopBehavior::StopEmittingAndClear);
    particles->clear(true);
  }
}

// Gives the player's tallies and experience nothing. Without enemy effects in the scene it logs a
// warning naming the pickup and carries on.
void enemyPassed(Scene& scene, EnemyPickup kind, std::string_view pickupName) {
  if (auto* enemy = scene.findComponent<EnemyPickupEffects>()) {
    enemy->enemyPassed(kind);
    return;
  }
  scene.engine().log().warning("pickup " + std::string(pickupName) +
                               ": the enemy ball passed it, but no enemy ball effects are in the scene");
}

}  // namespace rb::pickup

namespace rb::pickup {

// A base of 10 seconds with a multiplier of 1.5 lasts 15.
double activitySeconds(double baseSeconds) {
  return baseSeconds * static_cast<double>(ballrec::gameNumber(record::kProfile, key::profile::powerUpTimeMultiplier));
}

// Taken from the record as it stands, without the multiplier that activities get.
double abilitySeconds(int ballRecord) { return ballrec::gameNumber(ballRecord, key::ball::abilityTime); }

}  // namespace rb::pickup
