#pragma once
// The world map page and its stages: the selected stage (plain record 0 "sel_stage") shows its
// level markers and arrows with the camera on it; a locked stage opens its stage tasks instead.
namespace rb {

class MapActions;
class MapStatusBuilder;

class WorldMapStages {
 public:
  WorldMapStages(MapActions& actions, MapStatusBuilder& status) : actions_(actions), status_(status) {}

  // The map page with the selected stage's markers.
  void showWorldMap();
  void hideWorldMap();
  // Only the selected stage's markers and the camera.
  void showSelectedStage();
  void hideSelectedStage();
  void selectStage(int stage_number);
  // From the stage tasks panel: the camera goes to the stage, no markers change.
  void selectStageFromTasks(int stage_number);
  void selectStageFromTasksColor(int stage_number);
  // The selected stage, -1 when none is stored.
  static int selectedStage();

 private:
  static void storeSelected(int stage_number);

  MapActions& actions_;
  MapStatusBuilder& status_;
};

}  // namespace rb
