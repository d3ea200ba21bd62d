#pragma once
// The speed share of the slow-time ability (player_speed's setAbilityTime): the ball keeps its
// pace while the world slows down.
namespace rb {

class SlowTimeSpeed {
 public:
  virtual ~SlowTimeSpeed() = default;
  virtual void setAbilityTime() = 0;
};

}  // namespace rb
