#include "progression/MapsManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "audio/AudioManager.h"
#include "pages/CameraFollowMenu.h"
#include "pages/CanvSwitch.h"
#include "pages/MenuHost.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "progression/StageTasksManager.h"
#include "progression/StageVisibilityDetail.h"
#include "race/flow/GameScores.h"
#include "race/flow/RaceText.h"
#include "services/GamesService.h"
#include "services/ServicesConfig.h"
#include "race/flow/RaceNumbers.h"
#include "store/SavingManager.h"
#include "store/intParse.h"

namespace rb {

namespace {

constexpr int kSettings = 0;       // plain record 0
constexpr int kMedals = 1;         // plain record 1
constexpr int kLeaderboards = 2;   // plain record 2
constexpr int kFlags = 6;          // game record 6
constexpr int kFirstLevelRecord = 7;

std::string levelData(int level, std::string_view key) { return SavingManager::getData(kFirstLevelRecord + level, key); }

bool validLevel(int level) { return level >= 0 && level < MapsManager::kLevels; }

template <class T>
T* at(const MapsManager::PerLevel<T>& array, int level) {
  return validLevel(level) ? array[static_cast<std::size_t>(level)] : nullptr;
}

void setUsable(UiButton* button, bool usable) {
  if (button != nullptr) button->interactable = usable;
}

void caption(UiText* text, std::string_view id) {
  if (text != nullptr) setTextId(*text, id);
}

void trigger(Animator* anim, std::string_view name) {
  if (anim != nullptr) anim->setTrigger(name);
}

void play(Animator* anim, std::string_view state) {
  if (anim == nullptr) return;
  anim->setEnabled(true);
  anim->play(state);
}

StageVisibilityDetail* markers() { return StageVisibilityDetail::Instance(); }

AudioManager* audio() { return AudioManager::Instance(); }

}  // namespace

MapsManager::MapsManager() {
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
  bind("update02_medal", [this] { update02_medal(); });
  bind("update02_medal_upd", [this] { update02_medal_upd(); });
  bind("update02_time", [this] { update02_time(); });
  bind("setNewTime", [this] { setNewTime(); });
  bind("update03_artifact", [this] { update03_artifact(); });
  bind("update03_artifact_text", [this] { update03_artifact_text(); });
  bind("update04_enemy", [this] { update04_enemy(); });
  bind("update04_enemy_text", [this] { update04_enemy_text(); });
  bind("update05_spec", [this] { update05_spec(); });
  bind("update05_spec_text", [this] { update05_spec_text(); });
  bind("update06_buttons", [this] { update06_buttons(); });
  bind("animReplayTime", [this] { animReplayTime(); });
  bind("update07_stagelevel", [this] { update07_stagelevel(); });
  bind("playStageUnlock", [this] { playStageUnlock(); });
  bind("playLevelUnlock", [this] { playLevelUnlock(); });
  bind("update08_finish", [this] { update08_finish(); });
}

void MapsManager::awake() {
  registerInstance(*this);
  if (pages == nullptr) pages = scene().findComponent<CanvSwitch>();
  // The pending update is known from the start (the goals walk asks for it early).
  level_upd = SavingManager::getData(kFlags, "lvl_upd");
  level_update = intParse::ParseFast(std::string_view(level_upd).substr(0, 2));
  if (level_upd.size() < 7 && level_update < kNoUpdate) level_update = kNoUpdate;
  for (int i = 0; i < kLevels; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (Animator* anim = map_detail_time_text_anim[k]; anim != nullptr && map_detail_time_text[k] == nullptr)
      map_detail_time_text[k] = anim->gameObject().getComponentInChildren<UiText>();
    if (UiText* text = but_play_text[k]; text != nullptr && but_play_text_anim[k] == nullptr)
      but_play_text_anim[k] = text->gameObject().getComponent<Animator>();
  }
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

char MapsManager::updateChar(std::size_t k) const { return k < level_upd.size() ? level_upd[k] : '0'; }

// ---- building the map --------------------------------------------------------------------

void MapsManager::updateStatuses() {
  StageVisibilityDetail* vis = markers();
  const int stages = intParse::ParseFast(SavingManager::getData(kFlags, "stgs_unlck"));
  const int unlocked = intParse::ParseFast(SavingManager::getData(kFlags, "lvls_unlck"));
  level_upd = SavingManager::getData(kFlags, "lvl_upd");
  level_update = intParse::ParseFast(std::string_view(level_upd).substr(0, 2));
  // A pending update shorter than its seven characters is no update.
  if (level_upd.size() < 7 && level_update < kNoUpdate) level_update = kNoUpdate;

  for (int i = 0; i < std::min(stages, StageVisibilityDetail::kArrows); ++i)
    if (vis != nullptr) vis->setShowArrow(i);

  const int last = std::min(unlocked, kLevels - 1);
  for (int i = 0; i <= last; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (vis != nullptr) {
      vis->setShowMap(i);
      vis->setShowParticle(i);
    }
    if (i >= 1) lineGo(i - 1);
    const int medal = intParse::ParseFast(SavingManager::getDecData(kMedals, MenuHost::getDoubleInt(i)));
    const bool pendingGold = i == level_update && updateChar(2) == '0';
    auto goldTask = [&] {
      if (!isNotGoldFirst && !pendingGold) {
        isNotGoldFirst = true;
        task1_level = i;
      }
    };
    if (medal == 3) {
      goldTask();
      if (i != 0 && !isNotEnmFirst && pendingGold) {
        isNotEnmFirst = true;
        task2Enm_level = i;
      }
      continue;
    }
    caption(but_play_text[k], "improve_time");
    if (medal != 0) {
      goldTask();
      trigger(map_detail_time[k], "yellow");
    } else {
      trigger(map_detail_time[k], "green");
      setUsable(but_enemy[k], true);
    }
    setUsable(but_spec[k], true);
    if (vis != nullptr) vis->setShowMedal(i);
    showMedal(i, medal);

    if (levelData(i, "artfct") == "2") {
      play(map_detail_artifact[k], "done");
      if (vis != nullptr) vis->setShowArtifact(i);
      caption(map_detail_artifact_text[k], "collected");
    }
    if (levelData(i, "enm") == "3") {
      play(map_detail_enemy[k], "done");
      if (vis != nullptr) vis->setShowEnemy(i);
      caption(map_detail_enemy_text[k], "Done");
    } else if (i != 0 && !isNotEnmFirst) {
      const bool qualifies = i != level_update ? medal == 0 : updateChar(4) != '2' && (medal == 0 || updateChar(2) == '0');
      if (qualifies) {
        isNotEnmFirst = true;
        task2Enm_level = i;
      }
    }
    if (levelData(i, "spec") == "2") {
      play(map_detail_spec[k], "done");
      if (vis != nullptr) vis->setShowSpec(i);
      caption(map_detail_spec_text[k], "Done");
    } else if (i != 0 && !isNotSpecFirst && !(i == level_update && updateChar(6) == '1')) {
      isNotSpecFirst = true;
      task2Spec_level = i;
    }
    lvl_time = static_cast<float>(parseNumber(levelData(i, "time")));
    if (UiText* text = map_detail_time_text[k]) text->text = getStringTime(parseNumber(levelData(i, "time")));
    reportTimeScores(i);
  }
  // The path beyond the last level points at the next stage until that stage is open.
  if (last >= 0 && !StageTasksManager::checkStageTasks(stages)) lineGo(last);
}

void MapsManager::showMedal(int level, int medal) {
  if (medal < 0 || medal >= static_cast<int>(medal_sprites.size())) return;
  const MedalSprite& look = medal_sprites[static_cast<std::size_t>(medal)];
  if (UiImage* image = at(map_detail_time_medal, level)) {
    image->sprite = look.sprite;
    image->color = glm::vec4(glm::vec3(look.color), image->color.a);
  }
  if (SpriteRenderer* sprite = at(world_medal, level)) {
    sprite->sprite = look.sprite;
    sprite->color = glm::vec4(glm::vec3(look.color), sprite->color.a);
  }
}

void MapsManager::lineGo(int index) { play(at(world_line, index), "go"); }

void MapsManager::setTrailDisable() {
  for (Animator* line : world_line)
    if (line != nullptr) line->setEnabled(false);
}

// ---- stages --------------------------------------------------------------------------------

int MapsManager::stageOfLevel(int level) {
  if (level <= 0) return 0;
  if (level >= 19) return 7;
  return (level - 1) / 3 + 1;
}

std::vector<int> MapsManager::stageLevels(int s) {
  if (s == 0) return {0};
  if (s == 7) return {19};
  if (s < 0 || s > 7) return {};
  return {3 * s - 2, 3 * s - 1, 3 * s};
}

std::vector<int> MapsManager::stageArrows(int s) {
  if (s == 0) return {0};
  if (s == 7) return {13};
  if (s < 0 || s > 7) return {};
  return {s, s + 6};
}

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

void MapsManager::reportTimeScores(int level) {
  GamesService* games = engine().services().find<GamesService>();
  const std::string key = MenuHost::getDoubleInt(level);
  if (games == nullptr || !games->isSignedIn() || SavingManager::getDecData(kLeaderboards, key) != "0") return;
  const long long score = GameScores::leaderboardScore(levelData(level, "time"));
  // The answer may come after the menu is gone: the records are process-wide.
  games->reportScore(ServicesConfig::game().levelLeaderboard(level), score, [key](bool accepted) {
    if (accepted) SavingManager::setDecData(kLeaderboards, key, "1");
  });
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
  invoke("playLevelUnlock", 0.7);
}

// ---- the post-race update sequence ---------------------------------------------------------

void MapsManager::updateMapFlow() {
  ensureBuilt();
  const int L = level_update;
  if (!validLevel(L)) {
    log().warning("MapsManager: no map update pending (\"" + level_upd + "\")");
    return;
  }
  // One sequence at a time: a second start while it plays would run every step twice.
  if (sequenceRunning_) return;
  sequenceRunning_ = true;
  shouldUpdateStageLevel = butEnm = butSpec = false;
  openMapDetails(L);
  setUsable(at(but_leaders, L), signedIn());
  blockInput();
  if (updateChar(5) == '1')
    if (UiText* text = at(map_detail_time_text, L))
      text->text = getStringTime(parseNumber(SavingManager::getDecData(kSettings, "lvl_time_old")));
  invoke("update02_medal", 0.75);
}

void MapsManager::update02_medal() {
  const int L = level_update;
  const char medal = updateChar(2);
  const bool newTime = updateChar(5) == '1';
  if (medal >= '0' && medal <= '2') {
    newMedal_ = medal - '0';
    if (AudioManager* a = audio()) a->playLevelMedal();
    const std::string key = MenuHost::getDoubleInt(L);
    if (SavingManager::getDecData(kMedals, key) == "3") {
      shouldUpdateStageLevel = true;
      butSpec = true;
      if (StageVisibilityDetail* vis = markers()) {
        vis->setShowMap(L);
        vis->setShowMedal(L);
      }
    }
    SavingManager::setDecData(kMedals, key, std::string(1, medal));
    if (medal == '0') {
      trigger(at(map_detail_time, L), "green");
      butEnm = true;
    } else {
      trigger(at(map_detail_time, L), "yellow");
    }
    invoke("update02_medal_upd", 0.15);
    if (newTime) update02_time();
    else invoke("update03_artifact", 0.6);
    return;
  }
  if (newTime) {
    if (AudioManager* a = audio()) a->playUnlockArtifact();
    update02_time();
  } else {
    update03_artifact();
  }
}

void MapsManager::update02_medal_upd() { showMedal(level_update, newMedal_); }

void MapsManager::update02_time() {
  play(at(map_detail_time_text_anim, level_update), "new");
  invoke("setNewTime", 0.15);
  invoke("update03_artifact", 0.6);
}

void MapsManager::setNewTime() {
  if (UiText* text = at(map_detail_time_text, level_update)) text->text = getStringTime(parseNumber(levelData(level_update, "time")));
}

void MapsManager::update03_artifact() {
  const int L = level_update;
  if (updateChar(3) != '1') {
    update04_enemy();
    return;
  }
  if (AudioManager* a = audio()) a->playUnlockArtifact();
  play(at(map_detail_artifact, L), "show");
  if (StageVisibilityDetail* vis = markers()) vis->setShowArtifact(L);
  SavingManager::setData(kFirstLevelRecord + L, "artfct", "2");
  invoke("update03_artifact_text", 0.15);
  invoke("update04_enemy", 0.6);
}

void MapsManager::update03_artifact_text() { caption(at(map_detail_artifact_text, level_update), "collected"); }

void MapsManager::update04_enemy() {
  const int L = level_update;
  if (updateChar(4) != '2' || L == 0 || L == kLevels - 1) {
    update05_spec();
    return;
  }
  if (AudioManager* a = audio()) a->playUnlockArtifact();
  play(at(map_detail_enemy, L), "show");
  if (StageVisibilityDetail* vis = markers()) vis->setShowEnemy(L);
  SavingManager::setData(kFirstLevelRecord + L, "enm", "3");
  invoke("update04_enemy_text", 0.15);
  invoke("update05_spec", 0.6);
}

void MapsManager::update04_enemy_text() { caption(at(map_detail_enemy_text, level_update), "Done"); }

void MapsManager::update05_spec() {
  const int L = level_update;
  if (updateChar(6) != '1' || L == 0 || L == kLevels - 1) {
    update06_buttons();
    return;
  }
  if (AudioManager* a = audio()) a->playUnlockArtifact();
  play(at(map_detail_spec, L), "show");
  if (StageVisibilityDetail* vis = markers()) vis->setShowSpec(L);
  SavingManager::setData(kFirstLevelRecord + L, "spec", "2");
  invoke("update05_spec_text", 0.15);
  invoke("update06_buttons", 0.6);
}

void MapsManager::update05_spec_text() { caption(at(map_detail_spec_text, level_update), "Done"); }

void MapsManager::update06_buttons() {
  const int L = level_update;
  const char* next = shouldUpdateStageLevel && L != kLevels - 1 ? "update07_stagelevel" : "update08_finish";
  if (!butEnm && !butSpec) {
    call(next);
    return;
  }
  if (AudioManager* a = audio()) a->playUnlockArtifact();
  UiButton* enemy = at(but_enemy, L);
  if (enemy != nullptr && !enemy->interactable && butEnm) enemy->interactable = true;
  UiButton* spec = at(but_spec, L);
  if (spec != nullptr && !spec->interactable) {
    play(at(but_play_text_anim, L), "update");
    invoke("animReplayTime", 0.125);
    if (butSpec) spec->interactable = true;
  }
  invoke(next, 0.6);
}

void MapsManager::animReplayTime() { caption(at(but_play_text, level_update), "improve_time"); }

void MapsManager::update07_stagelevel() {
  const int L = level_update;
  hideMapDetails(L);
  showWorldMap();
  lineGo(L);
  // The last level of a stage opens the next stage; any other level the next level.
  if (L % 3 == 0 && L <= 18) {
    stage = L / 3 + 1;
    invoke("playStageUnlock", 0.5);
  } else {
    invoke("playLevelUnlock", 0.5);
  }
}

void MapsManager::playStageUnlock() {
  if (AudioManager* a = audio()) a->playNewStage();
  if (stage >= 1 && stage < kStages) {
    if (StageVisibilityDetail* vis = markers()) {
      vis->setShowArrow(stage - 1);
      vis->showNew(stage - 1);
    }
    SavingManager::setData(kFlags, "stgs_unlck", std::to_string(stage));
  }
  update08_finish();
}

void MapsManager::playLevelUnlock() {
  if (AudioManager* a = audio()) a->playNewLevel();
  const int next = level_update + 1;
  // Only a level that exists opens, and the highest level shown never goes down.
  if (next >= 1 && next < kLevels) {
    if (StageVisibilityDetail* vis = markers()) {
      vis->setShowMap(next);
      vis->setShowParticle(next);
      vis->show(next);
    }
    const int shown = intParse::ParseFast(SavingManager::getData(kFlags, "lvls_unlck"));
    SavingManager::setData(kFlags, "lvls_unlck", std::to_string(std::max(shown, next)));
  }
  update08_finish();
}

void MapsManager::update08_finish() {
  sequenceRunning_ = false;
  SavingManager::setData(kFlags, "lvl_upd", "no");
  // The update has been played: a later goals walk in this scene does not play it again.
  level_upd = "no";
  level_update = intParse::ParseFast("no");
  invoke("setTrailDisable", 1.0);
  releaseInput();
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
