#pragma once
// The ghost recording of the player's run (PlayerRecording).
namespace rb {

class RaceRecorder {
 public:
  virtual ~RaceRecorder() = default;
  virtual void startRecord() = 0;  // at the release
  virtual void lastRecord() = 0;   // stop at the next tick: finish, game over, restart, menu
  virtual void isBreakLast() = 0;  // remember where the ball broke
};

}  // namespace rb
