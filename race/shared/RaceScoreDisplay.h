#pragma once
// How a pickup shows what it brought: the race HUD's counters and the pop-ups near the ball.
// The race flow's IngameScores and IngameScoresShow serve them; the ball's side finds them in
// the scene and goes on without them when the scene has no HUD (ball labs).
namespace rb {

// The running counters: redrawn from game record 0 after a pickup wrote it.
class RaceScoreCounters {
 public:
  virtual ~RaceScoreCounters() = default;
  virtual void updateEx() = 0;    // "exp"
  virtual void updateGold() = 0;  // "gold"
};

// The pop-ups: "+gold" and "+N experience".
class RacePickupPopups {
 public:
  virtual ~RacePickupPopups() = default;
  virtual void setGold() = 0;
  virtual void setExp(int value) = 0;
  virtual void resetAllScores() = 0;  // hide every pop-up at once
};

}  // namespace rb
