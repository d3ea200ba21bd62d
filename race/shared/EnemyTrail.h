#pragma once
// The enemy ball's trail (player_EnemyBoom).
namespace rb {

class EnemyTrail {
 public:
  virtual ~EnemyTrail() = default;
  virtual void stopSpr() = 0;
};

}  // namespace rb
