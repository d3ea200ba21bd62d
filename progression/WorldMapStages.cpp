/*
 * Moves the world map from one stage to another and keeps the screen in step with the stage held
 * in Records. Showing and hiding take no stage argument: both read the stored number back, so the
 * order of storing and hiding decides whose markers are touched. A stage picked on the map either
 * stays there with its markers up or gives way to its tasks panel, while picks made in that panel
 * change the record and at most the camera.
 */
#include "progression/WorldMapStages.h"

#include <string>

#include "audio/AudioManager.h"
#include "pages/CanvSwitch.h"
#include "pages/MenuHost.h"
#include "progression/MapActions.h"
#include "progression/MapStages.h"
#include "progression/MapStatusBuilder.h"
#include "progression/StageTasksManager.h"
#include "progression/StageVisibilityDetail.h"
#include "store/Records.h"

namespace rb {

namespace {

void playSelect() {
  if (AudioManager* a = AudioManager::Instance()) a->playSelect();
}

std::string stagePose(int stage_number) { return "stage" + std::to_string(stage_number); }

}  // namespace

int WorldMapStages::selectedStage() {
  const std::string text = Records::getText(key::settings::selectedStage);
  // Only a single digit from 0 to 7 counts; empty text, "8" or "12" gives -1, which showing and
  // hiding take as nothing to do.
  if (text.size() != 1 || text[0] < '0' || text[0] > '7') return -1;
  return text[0] - '0';
}

void WorldMapStages::storeSelected(int stage_number) { Records::setInt(key::settings::selectedStage, stage_number); }

void WorldMapStages::showSelectedStage() {
  status_.ensureBuilt();
  const int s = selectedStage();
  if (s < 0) return;
  actions_.cameraPose(stagePose(s));
  StageVisibilityDetail* vis = StageVisibilityDetail::Instance();
  if (vis == nullptr) return;
  for (int level : MapStages::stageLevels(s)) vis->show(level);
  for (int arrow : MapStages::stageArrows(s)) vis->showArrow(arrow);
}

void WorldMapStages::hideSelectedStage() {
  const int s = selectedStage();
  StageVisibilityDetail* vis = StageVisibilityDetail::Instance();
  if (s < 0 || vis == nullptr) return;
  for (int level : MapStages::stageLevels(s)) vis->hide(level);
  for (int arrow : MapStages::stageArrows(s)) vis->hideArrow(arrow);
}

void WorldMapStages::showWorldMap() {
  actions_.switchPage(CanvSwitch::kNoPage, MenuHost::kMapPage);
  showSelectedStage();
}

void WorldMapStages::hideWorldMap() {
  actions_.switchPage(MenuHost::kMapPage, CanvSwitch::kNoPage);
  hideSelectedStage();
}

void WorldMapStages::selectStage(int stage_number) {
  status_.ensureBuilt();
  if (stage_number < 0 || stage_number >= MapStages::kStages) return;
  playSelect();
  actions_.blockInput();
  // Has to run before the store: it looks up the old stage in the record, and after the store it
  // would hide the new stage's markers and leave the old ones up.
  hideSelectedStage();
  storeSelected(stage_number);
  if (StageTasksManager::checkStageTasks(stage_number)) {
    actions_.releaseInput();
    showSelectedStage();
    return;
  }
  actions_.switchPage(MenuHost::kMapPage, CanvSwitch::kNoPage);
  actions_.cameraPose(stagePose(stage_number));
  if (StageTasksManager* tasks = StageTasksManager::Instance()) tasks->showStageTasks(stage_number);
}

void WorldMapStages::selectStageFromTasks(int stage_number) {
  playSelect();
  actions_.blockInput();
  storeSelected(stage_number);
  actions_.cameraPose(stagePose(stage_number));
  actions_.releaseInput();
}

void WorldMapStages::selectStageFromTasksColor(int stage_number) {
  playSelect();
  storeSelected(stage_number);
}

}  // namespace rb
