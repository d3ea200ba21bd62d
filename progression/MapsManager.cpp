/*
 * Binds the map's operations to names and hands nearly all of them to the collaborators for
 * building, stages, details pages and the update sequence. They share this object's parts and
 * progress, so a level_update set here is the one the sequence reads. awake() reads the pending
 * update and finds the parts, and the first update() builds the map; the unlock and update calls
 * may come earlier and therefore build it themselves first. getStringTime turns a stored time into
 * display text.
 */
#include "progression/MapsManager.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "pages/CanvSwitch.h"
#include "platform/core/Scene.h"

namespace rb {

// The collaborators are members and so exist before this body runs; the update sequence has bound
// its own names by then.
MapsManager::MapsManager() { bindOperations(); }

// The steps of the update sequence and their details bind their own names.
void MapsManager::bindOperations() {
  // The operations bound with arguments take their stage or level number from argument 0.
  bindWithArgs("selectStage", [this](const CallArgs& a) { selectStage(a.integer(0)); });
  bindWithArgs("selectStageFromTasks", [this](const CallArgs& a) { selectStageFromTasks(a.integer(0)); });
  bindWithArgs("selectStageFromTasksColor", [this](const CallArgs& a) { selectStageFromTasksColor(a.integer(0)); });
  bind("unlockLevelStage", [this] { unlockLevelStage(); });
  bind("updateMapFlow", [this] { updateMapFlow(); });
  bind("updateStatuses", [this] { updateStatuses(); });
  bind("showWorldMap", [this] { showWorldMap(); });
  bind("hideWorldMap", [this] { hideWorldMap(); });
  bind("showWorldMapAction", [this] { showWorldMapAction(); });
  bind("hideWorldMapAction", [this] { hideWorldMapAction(); });
  bindWithArgs("openMapDetails", [this](const CallArgs& a) { openMapDetails(a.integer(0)); });
  bindWithArgs("hideMapDetails", [this](const CallArgs& a) { hideMapDetails(a.integer(0)); });
  bindWithArgs("selectMap", [this](const CallArgs& a) { selectMap(a.integer(0)); });
  bindWithArgs("closeMap", [this](const CallArgs& a) { closeMap(a.integer(0)); });
  bindWithArgs("loadMap", [this](const CallArgs& a) { loadMap(a.integer(0)); });
  bindWithArgs("loadMapEnemy", [this](const CallArgs& a) { loadMapEnemy(a.integer(0)); });
  bindWithArgs("loadMapSpec", [this](const CallArgs& a) { loadMapSpec(a.integer(0)); });
  bindWithArgs("showLeaderboard", [this](const CallArgs& a) { showLeaderboard(a.integer(0)); });
  bind("setTrailDisable", [this] { setTrailDisable(); });
}

void MapsManager::awake() {
  registerInstance(*this);
  // A page switcher already set is kept; the scene is searched only when there is none.
  if (pages == nullptr) pages = scene().findComponent<CanvSwitch>();
  // The pending update is known from the start (the goals walk asks for it early).
  readPendingUpdate();
  findDerivedParts();
}

void MapsManager::update() { status_.ensureBuilt(); }

// Builds again at each call, unlike ensureBuilt, which does its work once.
void MapsManager::updateStatuses() { status_.build(); }

void MapsManager::setTrailDisable() { stopLines(); }

// The world map and its stages.
void MapsManager::showWorldMapAction() { stages_.showSelectedStage(); }
void MapsManager::hideWorldMapAction() { stages_.hideSelectedStage(); }
void MapsManager::showWorldMap() { stages_.showWorldMap(); }
void MapsManager::hideWorldMap() { stages_.hideWorldMap(); }
void MapsManager::selectStage(int stage_number) { stages_.selectStage(stage_number); }
void MapsManager::selectStageFromTasks(int stage_number) { stages_.selectStageFromTasks(stage_number); }
void MapsManager::selectStageFromTasksColor(int stage_number) { stages_.selectStageFromTasksColor(stage_number); }

// The level details pages.
void MapsManager::openMapDetails(int mapIndex) { details_.open(mapIndex); }
void MapsManager::hideMapDetails(int mapIndex) { details_.hide(mapIndex); }
void MapsManager::selectMap(int map_number) { details_.select(map_number); }
void MapsManager::closeMap(int map_number) { details_.close(map_number); }
void MapsManager::loadMap(int index) { details_.load(index); }
void MapsManager::loadMapEnemy(int index) { details_.loadEnemyRace(index); }
void MapsManager::loadMapSpec(int index) { details_.loadMission(index); }
void MapsManager::showLeaderboard(int index) { details_.showLeaderboard(index); }

// The task levels and the update.
int MapsManager::getTask1Level() const { return task1_level; }
// Without a level of its own the enemy task points at the first task's level. The mission task has
// no such fallback, so its caller can get kNoLevel.
int MapsManager::getTask2EnmLevel() const { return task2Enm_level == kNoLevel ? task1_level : task2Enm_level; }
int MapsManager::getTask2SpecLevel() const { return task2Spec_level; }
int MapsManager::getLevelUpdate() const { return level_update; }

// The stage tasks opened a stage: its first level opens as the update sequence's last steps do.
void MapsManager::unlockLevelStage() {
  status_.ensureBuilt();
  actions_.blockInput();
  static constexpr int kLastOfPrevious[] = {0, 3, 6, 9, 12, 15, 18};
  const int s = WorldMapStages::selectedStage();
  // Stage 3 takes entry 2, level 6, and unlockLevel then opens level 7. With a selected stage
  // outside 1 to 7, level_update keeps its value.
  if (s >= 1 && s <= 7) level_update = kLastOfPrevious[s - 1];
  invoke("playLevelUnlock", 0.7);
}

void MapsManager::updateMapFlow() {
  // The steps change a map that already shows the stored progress. If the build came after the
  // start, it would run over what the sequence is showing.
  status_.ensureBuilt();
  sequence_.start();
}

std::string MapsManager::getStringTime(double time) {
  // The exact comparison works because 999 is a whole number that a double holds exactly.
  if (time == 999.0) return "--:--.--";
  // Both casts cut the fraction: 85.24 gives 1 minute and 25 seconds. Minutes are not carried into
  // hours, so 3700 becomes "61:40.00".
  const long minutes = static_cast<long>(time / 60.0);
  const long seconds = static_cast<long>(std::fmod(time, 60.0));
  // The hundredths are the first two decimals of the written form (seven significant digits),
  // cut, never rounded.
  char written[32];
  std::snprintf(written, sizeof written, "%.7g", time);
  long hundredths = 0;
  const char* dot = std::strchr(written, '.');
  // A whole number is written without a point and leaves the hundredths at 0. A tiny value in
  // exponent form, such as 1e-05, is left at 0 too, as its digits are not plain decimals.
  if (dot != nullptr && std::strchr(written, 'e') == nullptr) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // A single decimal counts as tenths, so 85.2 gives 20, and 85.249 gives 24.
    if (digit(dot[1])) hundredths = (dot[1] - '0') * 10 + (digit(dot[2]) ? dot[2] - '0' : 0);
  }
  char out[48];
  std::snprintf(out, sizeof out, "%02ld:%02ld.%02ld", minutes, seconds, hundredths);
  return out;
}

}  // namespace rb
