#pragma once
// The effect bursts around the ball (player_boom): water splash, the slow-time ability's burst,
// and the stops the race end sends to every burst.
namespace rb {

class BallBursts {
 public:
  virtual ~BallBursts() = default;
  virtual void setWater() = 0;
  virtual void stopWater() = 0;
  virtual void setAbil4() = 0;  // the slow-time ability's burst
  virtual void Stop1() = 0;
  virtual void Stop2() = 0;
  virtual void Stop3() = 0;
  virtual void Stop4() = 0;
};

}  // namespace rb
