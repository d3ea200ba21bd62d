#pragma once
// Questions the race components ask of each other. Each is implemented by the component that
// owns the answer; the asker finds it in the scene (findComponent) and does without it when the
// scene has none.

namespace rb {

// Served by SpecialMission, the one mission source of a race scene: the course's special
// mission, its kind and goal. A scene without one has no mission to play.
class RaceMissionInfo {
 public:
  enum Kind { Bomb = 0, Teleport = 1, Collect = 2, Reactive = 3, Laser = 4 };
  virtual ~RaceMissionInfo() = default;
  virtual int getMissionType() const = 0;  // a Kind; other values leave the mission text as authored
  virtual int getSpecGoal() const = 0;     // the collect mission's goal count
};

// The race clock: a goal time (0 gold, 1 silver, 2 bronze) in seconds as set up for this race.
class RaceClockInfo {
 public:
  virtual ~RaceClockInfo() = default;
  virtual double getWinTime(int index) const = 0;
};

// The race camera: whether its race view is on.
class RaceCameraInfo {
 public:
  virtual ~RaceCameraInfo() = default;
  virtual bool isCamGameTrue() const = 0;
};

// Served by the start sequence's ReadyManager: the race mode.
class RaceModeSource {
 public:
  virtual ~RaceModeSource() = default;
  virtual bool getEnmOn() const = 0;
  virtual bool getSpecOn() const = 0;
};

}  // namespace rb
