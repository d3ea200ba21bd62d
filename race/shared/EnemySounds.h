#pragma once
// The enemy ball's sounds (AudioEnemyManager).
namespace rb {

class EnemySounds {
 public:
  virtual ~EnemySounds() = default;
  virtual void playSoundGo() = 0;
  virtual void pauseSound() = 0;
  virtual void unPauseSound() = 0;
};

}  // namespace rb
