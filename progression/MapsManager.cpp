#include "progression/MapsManager.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "audio/AudioManager.h"
#include "pages/CameraFollowMenu.h"
#include "pages/CanvSwitch.h"
#include "pages/MenuHost.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiButton.h"
#include "progression/StageTasksManager.h"
#include "progression/StageVisibilityDetail.h"
#include "services/GamesService.h"
#include "services/ServicesConfig.h"
#include "store/SavingManager.h"

namespace rb {

namespace {

constexpr int kSettings = 0;  // plain record 0

void setUsable(UiButton* button, bool usable) {
  if (button != nullptr) button->interactable = usable;
}

StageVisibilityDetail* markers() { return StageVisibilityDetail::Instance(); }

AudioManager* audio() { return AudioManager::Instance(); }

}  // namespace

MapsManager::MapsManager() { bindOperations(); }

// The steps of the update sequence and their details bind their own names.
void MapsManager::bindOperations() {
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
  if (pages == nullptr) pages = scene().findComponent<CanvSwitch>();
  // The pending update is known from the start (the goals walk asks for it early).
  readPendingUpdate();
  findDerivedParts();
}

void MapsManager::update() { ensureBuilt(); }

// The scene-start work of the first frame. The hub may ask for the map (the goals walk at the
// menu's own start) before that frame: the map is then built at once, so it never plays or
// shows a map that has not read the records yet.
void MapsManager::ensureBuilt() {
  if (!firstFrame_) return;
  firstFrame_ = false;
  // The race modes hold for exactly one race: every menu start clears them.
  SavingManager::setDecData(kSettings, "isEnmOn", "0");
  SavingManager::setDecData(kSettings, "isSpecOn", "0");
  updateStatuses();
  setEnabled(false);
}

void MapsManager::updateStatuses() { status_.build(); }

void MapsManager::setTrailDisable() { stopLines(); }

// ---- stages --------------------------------------------------------------------------------
int MapsManager::selectedStage() const {
  const std::string text = SavingManager::getDecData(kSettings, "sel_stage");
  if (text.size() != 1 || text[0] < '0' || text[0] > '7') return -1;
  return text[0] - '0';
}

void MapsManager::showWorldMapAction() {
  ensureBuilt();
  const int s = selectedStage();
  if (s < 0) return;
  cameraPose("stage" + std::to_string(s));
  StageVisibilityDetail* vis = markers();
  if (vis == nullptr) return;
  for (int level : stageLevels(s)) vis->show(level);
  for (int arrow : stageArrows(s)) vis->showArrow(arrow);
}

void MapsManager::hideWorldMapAction() {
  const int s = selectedStage();
  StageVisibilityDetail* vis = markers();
  if (s < 0 || vis == nullptr) return;
  for (int level : stageLevels(s)) vis->hide(level);
  for (int arrow : stageArrows(s)) vis->hideArrow(arrow);
}

void MapsManager::showWorldMap() {
  switchPage(CanvSwitch::kNoPage, MenuHost::kMapPage);
  showWorldMapAction();
}

void MapsManager::hideWorldMap() {
  switchPage(MenuHost::kMapPage, CanvSwitch::kNoPage);
  hideWorldMapAction();
}

void MapsManager::selectStage(int stage_number) {
  ensureBuilt();
  if (stage_number < 0 || stage_number >= kStages) return;
  if (AudioManager* a = audio()) a->playSelect();
  blockInput();
  hideWorldMapAction();
  SavingManager::setDecData(kSettings, "sel_stage", std::to_string(stage_number));
  if (StageTasksManager::checkStageTasks(stage_number)) {
    releaseInput();
    showWorldMapAction();
    return;
  }
  switchPage(MenuHost::kMapPage, CanvSwitch::kNoPage);
  cameraPose("stage" + std::to_string(stage_number));
  if (StageTasksManager* tasks = StageTasksManager::Instance()) tasks->showStageTasks(stage_number);
}

void MapsManager::selectStageFromTasks(int stage_number) {
  if (AudioManager* a = audio()) a->playSelect();
  blockInput();
  SavingManager::setDecData(kSettings, "sel_stage", std::to_string(stage_number));
  cameraPose("stage" + std::to_string(stage_number));
  releaseInput();
}

void MapsManager::selectStageFromTasksColor(int stage_number) {
  if (AudioManager* a = audio()) a->playSelect();
  SavingManager::setDecData(kSettings, "sel_stage", std::to_string(stage_number));
}

// ---- level details -------------------------------------------------------------------------

void MapsManager::openMapDetails(int mapIndex) {
  if (!validLevel(mapIndex)) return;
  switchPage(CanvSwitch::kNoPage, MenuHost::kFirstLevelPage + mapIndex);
  cameraPose("lvl" + MenuHost::getDoubleInt(mapIndex));
}

void MapsManager::hideMapDetails(int mapIndex) {
  if (!validLevel(mapIndex)) return;
  switchPage(MenuHost::kFirstLevelPage + mapIndex, CanvSwitch::kNoPage);
}

void MapsManager::selectMap(int map_number) {
  ensureBuilt();
  if (!validLevel(map_number)) return;
  blockInput();
  releaseInput();
  if (AudioManager* a = audio()) a->playSelect();
  hideWorldMap();
  openMapDetails(map_number);
  setUsable(at(but_leaders, map_number), signedIn());
}

void MapsManager::closeMap(int map_number) {
  if (!validLevel(map_number)) return;
  blockInput();
  releaseInput();
  if (AudioManager* a = audio()) a->playCancel();
  hideMapDetails(map_number);
  showWorldMap();
}

void MapsManager::loadMap(int index) {
  if (!validLevel(index)) return;
  hideMapDetails(index);
  if (MenuHost* menu = MenuHost::of(scene())) menu->load(index);
}

void MapsManager::loadMapEnemy(int index) {
  if (!validLevel(index)) return;
  SavingManager::setDecData(kSettings, "isEnmOn", "1");
  loadMap(index);
}

void MapsManager::loadMapSpec(int index) {
  if (!validLevel(index)) return;
  SavingManager::setDecData(kSettings, "isSpecOn", "1");
  loadMap(index);
}

void MapsManager::showLeaderboard(int index) {
  if (GamesService* games = engine().services().find<GamesService>())
    games->showLeaderboard(ServicesConfig::game().levelLeaderboard(index));
}

bool MapsManager::signedIn() const {
  const GamesService* games = engine().services().find<GamesService>();
  return games != nullptr && games->isSignedIn();
}

// ---- task levels ---------------------------------------------------------------------------

int MapsManager::getTask1Level() const { return task1_level; }
int MapsManager::getTask2EnmLevel() const { return task2Enm_level == kNoLevel ? task1_level : task2Enm_level; }
int MapsManager::getTask2SpecLevel() const { return task2Spec_level; }
int MapsManager::getLevelUpdate() const { return level_update; }

void MapsManager::unlockLevelStage() {
  ensureBuilt();
  blockInput();
  static constexpr int kLastOfPrevious[] = {0, 3, 6, 9, 12, 15, 18};
  const int s = selectedStage();
  if (s >= 1 && s <= 7) level_update = kLastOfPrevious[s - 1];
  invoke("playLevelUnlock", 0.7);  // a step of the update sequence, on its own
}

void MapsManager::updateMapFlow() {
  ensureBuilt();
  sequence_.start();
}

// ---- helpers -------------------------------------------------------------------------------

void MapsManager::blockInput() {
  if (MenuHost* menu = MenuHost::of(scene())) menu->setupEvent(false);
}

void MapsManager::releaseInput() {
  if (MenuHost* menu = MenuHost::of(scene())) menu->setupEventDelay();
}

void MapsManager::switchPage(int from, int to) {
  if (pages == nullptr) return;
  const int count = pages->pageCount();
  const bool fromOk = from == CanvSwitch::kNoPage || (from >= 0 && from < count);
  const bool toOk = to == CanvSwitch::kNoPage || (to >= 0 && to < count);
  if (fromOk && toOk) pages->switch_page_go_fast(from, to);
}

void MapsManager::cameraPose(const std::string& pose) {
  if (CameraFollowMenu* camera = CameraFollowMenu::Instance()) camera->setMenuAnim(pose);
}

std::string MapsManager::getStringTime(double time) {
  if (time == 999.0) return "--:--.--";
  const long minutes = static_cast<long>(time / 60.0);
  const long seconds = static_cast<long>(std::fmod(time, 60.0));
  // The hundredths are the first two decimals of the written form (seven significant digits),
  // cut, never rounded.
  char written[32];
  std::snprintf(written, sizeof written, "%.7g", time);
  long hundredths = 0;
  const char* dot = std::strchr(written, '.');
  if (dot != nullptr && std::strchr(written, 'e') == nullptr) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (digit(dot[1])) hundredths = (dot[1] - '0') * 10 + (digit(dot[2]) ? dot[2] - '0' : 0);
  }
  char out[48];
  std::snprintf(out, sizeof out, "%02ld:%02ld.%02ld", minutes, seconds, hundredths);
  return out;
}

}  // namespace rb
