#pragma once
// One kind of power-up effect on the ball (speed, jump or protection). An *activity* comes from
// a picked-up power-up and lasts its kind's seconds x game record 1 "mul2"; an *ability* comes
// from the ability button and lasts the ball record's "abil_time". Each keeps its own flag and
// timer; the shared looks and sounds end only when both have ended.
// Served by player_speed, player_jump and player_protected (their static Instance()).
namespace rb {

class PowerUpEffect {
 public:
  virtual ~PowerUpEffect() = default;
  virtual void setActivity() = 0;
  virtual void setAbility() = 0;
  virtual void stopActivity() = 0;
  virtual void stopAbility() = 0;
  virtual bool activityRunning() const = 0;
  virtual bool abilityRunning() const = 0;
};

}  // namespace rb
