#pragma once
// What every pickup does alike: who touched it, the race record's tallies, the experience
// reward with its pop-up, hiding its looks and the enemy ball's effect.
#include <string_view>

#include "race/shared/EnemyPickupEffects.h"

namespace rb {

class GameObject;
class Scene;

namespace pickup {

bool isPlayer(const GameObject& other);  // tag "Player"
bool isEnemy(const GameObject& other);   // tag "Enemy"

// Game record 0: key += 1.
void count(std::string_view key);
// Game record 0 "exp" += (game record 0 perKey) x (game record 1 "mul4"): the pop-up shows it,
// then the HUD redraws the experience. Returns the reward.
int rewardExperience(Scene& scene, std::string_view perKey);
// The coin's pop-up, then the HUD's gold counter.
void showGold(Scene& scene);

// Every renderer of the object and its children switched off; its particle effects stopped and
// cleared.
void hideLooks(GameObject& object);
void stopParticles(GameObject& object);

// The enemy ball's sound and burst for a pickup it passed; the pickup stays for the player.
void enemyPassed(Scene& scene, EnemyPickup kind, std::string_view pickupName);

}  // namespace pickup
}  // namespace rb

namespace rb::pickup {
// An activity's length: its base seconds x game record 1 "mul2" (booster card 2).
double activitySeconds(double baseSeconds);
// An ability's length: "abil_time" of its ball record (28 protection ... 31 slow time).
double abilitySeconds(int ballRecord);
}  // namespace rb::pickup
