#pragma once
// The marker over the enemy ball at the release (player_enemy_help).
namespace rb {

class EnemyHelp {
 public:
  virtual ~EnemyHelp() = default;
  virtual void showHelp() = 0;
};

}  // namespace rb
