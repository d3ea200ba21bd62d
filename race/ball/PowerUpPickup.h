#pragma once
// What the three power-ups share: the player's ball picks one up (its sound, its tally in game
// record 0, "ex_pk_act" x "mul4" experience, the effect's activity on the ball, the magnet
// stopped, the power-up gone); the enemy ball only gets its sound and burst.
//
// Scene set-up: col (its trigger zone), getMove (its magnet, set in the scene: the course's
// magnet_zone of its kind before it). Its looks are the renderers and particles on its object
// and children.
#include <string_view>

#include "platform/core/Component.h"
#include "race/shared/EnemyPickupEffects.h"

namespace rb {

class Collider;
class PowerUpEffect;
class getItemMove;

enum class PowerUpKind { Speed, Jump, Protection };

class PowerUpPickup : public Component {
 public:
  Collider* col = nullptr;
  getItemMove* getMove = nullptr;
  bool isUsed = false;

  PowerUpKind kind() const { return kind_; }
  void onTriggerEnter(GameObject& other) override;

 protected:
  explicit PowerUpPickup(PowerUpKind kind) : kind_(kind) {}

 private:
  std::string_view tallyKey() const;  // "pk_bl", "pk_ye", "pk_gr"
  EnemyPickup enemyKind() const;
  void playSound() const;
  PowerUpEffect* effect() const;

  PowerUpKind kind_;
};

// The ball's effect of a kind (player_speed, player_jump, player_protected); nullptr when the
// ball has none.
PowerUpEffect* powerUpEffect(PowerUpKind kind);

}  // namespace rb
