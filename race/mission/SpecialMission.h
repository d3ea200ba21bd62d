#pragma once
// The level's special mission: its kind, goal and laser-mine ranges, and the swap of the ordinary
// power-ups for the mission's course objects when a mission race starts. One per race scene whose
// course holds a mission (the course file's "mission" block), reached through Instance(); the
// race flow and the ball ask it through RaceMissionInfo (race::missionType), the start sequence
// switches it on through SpecialMissionStart.
//
// Scene set-up: the fields below. `activities` and `specObject` are the two groups of course
// objects (the ordinary power-ups with their magnet zones; the bombs, gates, energy pickups and
// laser mines); the mission's objects stay off until setActive.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "race/shared/RaceQueries.h"
#include "race/shared/SpecialMissionStart.h"

namespace rb {

class SpecialMission : public Component,
                       public SingleInstance<SpecialMission>,
                       public RaceMissionInfo,
                       public SpecialMissionStart {
  RB_COMPONENT(SpecialMission)

 public:
  enum class missionType { bomb = 0, teleport = 1, collect = 2, reactive = 3, laserBoom = 4 };

  missionType currentMission = missionType::bomb;
  std::vector<GameObject*> activities;  // the ordinary power-ups
  std::vector<GameObject*> specObject;  // the mission's course objects
  int specGoal = 100;                   // collect: more than this many pickups (100..999)
  float laser_min = 150.0f;             // arming radius of a laser mine, drawn from [min, max]
  float laser_max = 250.0f;
  float laser_min2 = 250.0f;            // the same for laser mines of the second kind
  float laser_max2 = 400.0f;

  SpecialMission();

  void awake() override;

  int getMissionType() const override { return static_cast<int>(currentMission); }
  int getSpecGoal() const override { return specGoal; }
  float getSpecLaserMin() const { return laser_min; }
  float getSpecLaserMax() const { return laser_max; }
  float getSpecLaserMin2() const { return laser_min2; }
  float getSpecLaserMax2() const { return laser_max2; }
  // A mission race starts: the mission's objects replace the ordinary power-ups.
  void setActive() override;
  bool isActive() const { return active_; }

 private:
  bool active_ = false;
};

}  // namespace rb
