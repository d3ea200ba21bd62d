#pragma once
// The race's experience counter (IngameScores): shows game record 0 "exp" again.
namespace rb {

class ExperienceCounter {
 public:
  virtual ~ExperienceCounter() = default;
  virtual void updateEx() = 0;
};

}  // namespace rb
