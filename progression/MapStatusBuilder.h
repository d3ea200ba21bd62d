#pragma once
// Builds the world map from the stored progress at the start of the menu: which markers, paths
// and arrows show, each level's medal, collected artifact, won enemy race and done mission, its
// best time, and the levels the stage tasks point at. A pending post-race update is left out,
// so that the update sequence can show it. Best times not yet on the leaderboards are reported.
namespace rb {

class Component;
class MapProgress;
class WorldMapParts;

class MapStatusBuilder {
 public:
  MapStatusBuilder(Component& owner, WorldMapParts& parts, MapProgress& progress)
      : owner_(owner), parts_(parts), progress_(progress) {}

  // The scene-start work, once, at the map's first frame or when the hub asks for the map
  // before it (the goals walk at the menu's own start): the race modes of the last race are
  // cleared, the map is built and the map's frame work is switched off.
  void ensureBuilt();
  void build();

 private:
  void buildLevel(int level);
  void chooseTaskLevels(int level, int medal);
  void reportTimeScores(int level);

  Component& owner_;
  WorldMapParts& parts_;
  MapProgress& progress_;
  bool built_ = false;
};

}  // namespace rb
