#pragma once
// The race's score pop-ups (IngameScoresShow), as the ball feeds them.
namespace rb {

class ExperiencePopups {
 public:
  virtual ~ExperiencePopups() = default;
  virtual void setExp(int value) = 0;  // pop up an experience reward
  virtual void resetAllScores() = 0;   // hide every pop-up at once
};

}  // namespace rb
