#pragma once
// The enemy ball's trail (player_EnemyBoom): on from its start, its emission stopped at the
// finish.
namespace rb {

class EnemyTrail {
 public:
  virtual ~EnemyTrail() = default;
  virtual void startSpr() = 0;
  virtual void stopSpr() = 0;
};

}  // namespace rb
