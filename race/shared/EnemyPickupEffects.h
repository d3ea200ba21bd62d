#pragma once
// The enemy ball's side of the pickups: it passes through the same coins, stars and power-ups,
// gets their sound and burst, and never uses one up. Served by the enemy ball (its sound player
// and its burst effects); until a scene has one, a pickup the enemy ball reaches says so in the
// log rather than dropping the effect unseen.
namespace rb {

enum class EnemyPickup { Gold, Star, Speed, Jump, Protection };

class EnemyPickupEffects {
 public:
  virtual ~EnemyPickupEffects() = default;
  // The sound (AudioEnemyManager: playGold, playItemStar, playItemSpeed, playItemJump,
  // playItemProtected) and the burst (player_EnemyBoom: setGold, setStar, setAbil3, setAbil2,
  // setAbil1) of one pickup the enemy ball passed.
  virtual void enemyPassed(EnemyPickup pickup) = 0;
};

}  // namespace rb
