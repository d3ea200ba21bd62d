#pragma once
// The course's special mission (SpecialMission) switched on for a mission race.
namespace rb {

class SpecialMissionStart {
 public:
  virtual ~SpecialMissionStart() = default;
  virtual void setActive() = 0;
};

}  // namespace rb
