#pragma once
// The enemy ball's run along its path (EnemyRecording).
namespace rb {

class EnemyRun {
 public:
  virtual ~EnemyRun() = default;
  virtual void goMove() = 0;  // start the enemy ball
};

}  // namespace rb
