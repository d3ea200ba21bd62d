#pragma once
// The world map of the menu scene: twenty level markers in eight stages, built from the stored
// progress at every start of the menu, the twenty level details pages with their three race
// modes, and the post-race update sequence that the race results leave in game record 6
// "lvl_upd".
#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class MapsManager : public Component, public SingleInstance<MapsManager> {
  RB_COMPONENT(MapsManager)

 public:
  static constexpr int kLevels = 20;
  static constexpr int kStages = 8;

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
  void selectMap(int map_number);
  void closeMap(int map_number);
  void loadMap(int index);
  void loadMapEnemy(int index);
  void loadMapSpec(int index);
  void showLeaderboard(int index);
  void setTrailDisable();

  void awake() override;
};

}  // namespace rb
