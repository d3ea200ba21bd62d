#pragma once
// The twenty level details pages (page 10 + level): opened from the world map with the camera on
// the level, closed back to it, and the three race modes started from them (an ordinary race,
// an enemy race, a special mission), each through the menu's load. A level whose course cannot
// be raced (a bad course file) shows why on its page and starts no race.
#include <string>

namespace rb {

class Component;
class MapActions;
class MapStatusBuilder;
class WorldMapParts;
class WorldMapStages;

class LevelDetailsPages {
 public:
  LevelDetailsPages(MapActions& actions, MapStatusBuilder& status, WorldMapStages& stages, WorldMapParts& parts)
      : actions_(actions), status_(status), stages_(stages), parts_(parts) {}

  void open(int level);
  void hide(int level);
  // From the world map: its page goes, the level's comes.
  void select(int level);
  void close(int level);
  void load(int level);
  void loadEnemyRace(int level);
  void loadMission(int level);
  void showLeaderboard(int level);
  // Why the level's course cannot be raced, "" when it can.
  std::string courseProblem(int level) const;

 private:
  void showAvailability(int level);
  bool raceable(int level) const;

  MapActions& actions_;
  MapStatusBuilder& status_;
  WorldMapStages& stages_;
  WorldMapParts& parts_;
};

}  // namespace rb
