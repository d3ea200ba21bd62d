#pragma once
// The world map of the menu scene: twenty level markers in eight stages, built from the stored
// progress at every start of the menu, the twenty level details pages with their three race
// modes, and the post-race update sequence that the race results leave in game record 6
// "lvl_upd". The scene's single instance, holding the map's parts and progress and every
// operation bound by name; its duties are collaborators:
//   MapStatusBuilder   the map built from the records, once per scene
//   WorldMapStages     the world map page and the stage selection
//   LevelDetailsPages  the level details pages and the races started from them
//   MapUpdateSequence  the post-race update, a table of named delayed calls (see its header)
//   MapStages          which levels and arrows belong to which stage
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "progression/LevelDetailsPages.h"
#include "progression/MapActions.h"
#include "progression/MapProgress.h"
#include "progression/MapStages.h"
#include "progression/MapStatusBuilder.h"
#include "progression/MapUpdateSequence.h"
#include "progression/WorldMapParts.h"
#include "progression/WorldMapStages.h"

namespace rb {

class MapsManager : public Component,
                    public SingleInstance<MapsManager>,
                    public WorldMapParts,
                    public MapProgress {
  RB_COMPONENT(MapsManager)

 public:
  static constexpr int kStages = MapStages::kStages;

  MapsManager();
  void awake() override;
  void update() override;  // the first frame only

  void selectStage(int stage_number);
  void selectStageFromTasks(int stage_number);
  void selectStageFromTasksColor(int stage_number);
  void unlockLevelStage();
  int getTask1Level() const;
  int getTask2EnmLevel() const;
  int getTask2SpecLevel() const;
  int getLevelUpdate() const;
  void updateMapFlow();
  void showWorldMap();
  void hideWorldMap();
  void showWorldMapAction();
  void hideWorldMapAction();
  void openMapDetails(int mapIndex);
  void hideMapDetails(int mapIndex);
  void selectMap(int map_number);
  void closeMap(int map_number);
  void loadMap(int index);
  void loadMapEnemy(int index);
  void loadMapSpec(int index);
  void showLeaderboard(int index);
  void setTrailDisable();

  // Builds the map from the records (the scene start does it).
  void updateStatuses();
  // Whether the games service has a signed-in player (the leaderboard buttons).
  bool signedIn() const { return actions_.signedIn(); }

  // A best time as minutes:seconds.hundredths ("01:25.24"); 999 is "--:--.--", 0 "00:00.00".
  static std::string getStringTime(double time);

  // The stage of a level, and the levels and arrow markers of a stage.
  static int stageOfLevel(int level) { return MapStages::stageOfLevel(level); }
  static std::vector<int> stageLevels(int stage) { return MapStages::stageLevels(stage); }
  static std::vector<int> stageArrows(int stage) { return MapStages::stageArrows(stage); }

 private:
  void bindOperations();

  MapActions actions_{*this, pages};
  MapStatusBuilder status_{*this, *this, *this};
  WorldMapStages stages_{actions_, status_};
  LevelDetailsPages details_{actions_, status_, stages_, *this};
  MapUpdateSequence sequence_{*this, actions_};
};

}  // namespace rb
