/*
 * Shows a stage's tasks, records which are done and opens the stage when none is left.
 * showStageTasks sets the stage, its thresholds and the line states, then starts the chain;
 * checkTask looks at one task and passes control on by bound name until updateTasks and
 * updateButtons end it by enabling one of two buttons. checkTask and updateTasks reread the stored
 * entry into st_avl, so the record carries the progress between steps. The steps and hidePanel
 * rely on stage_number staying as showStageTasks set it. The buttons and shortcuts leave through
 * hidePanel, which stops a chain still running.
 */
#include "progression/StageTasksManager.h"

#include <string>

#include "audio/AudioManager.h"
#include "localization/LocalizationSupport.h"
#include "localization/TextIds.h"
#include "pages/AnimDisable.h"
#include "pages/MenuHost.h"
#include "pages/PageSwitcher.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "progression/MapsManager.h"
#include "progression/MenuCalls.h"
#include "race/flow/RaceText.h"
#include "store/Records.h"
#include "store/SavingManager.h"
#include "store/intParse.h"

namespace rb {

namespace {

// The fourth task of stages 2 to 7: an upgrade level of the shared ball physics (record 28)
// or a ball bought (record 6), and the icon of its line.
struct FourthTask {
  GameKey value;
  int atLeast;  // 0: the flag is not "0"
  int icon;
};

namespace bk = key::ball;
// Indexed by stage. The upgrade rows 2, 4, 6 and 7 must agree with isPlayerUpgrade in
// showStageTasks, which picks the page the fourth shortcut leads to.
constexpr FourthTask kFourth[StageTasksManager::kStages] = {
    {{}, 0, 0},
    {{}, 0, 0},
    {bk::dragLevel.in(record::kPlayerBall), 3, 0},
    {key::flags::ball2Bought, 0, 8},
    {bk::startPushLevel.in(record::kPlayerBall), 5, 3},
    {key::flags::ball3Bought, 0, 9},
    {bk::steeringLevel.in(record::kPlayerBall), 4, 2},
    {bk::guardRadiusLevel.in(record::kPlayerBall), 4, 1},
};
// Compared with running totals, not counts per stage: the 5 gold levels that pass stage 3 also
// count towards the 8 of stage 4.
constexpr int kGoldNumber[StageTasksManager::kStages] = {0, 1, 3, 5, 8, 11, 14, 17};
// One number serves tasks 2 and 3: at stage 4 the rival wins and the special missions must each
// reach 6. Stage 1 takes other steps and does not use it.
constexpr int kAddNumber[StageTasksManager::kStages] = {0, 0, 1, 3, 6, 9, 12, 15};
constexpr int kStage1Icon2 = 6;
constexpr int kStage1Icon3 = 7;

// Stage 2 passes at a drag level of 3 or more. Stage 3 passes on a flag other than "0", so a ball
// bought and selected ("2") counts like one just bought ("1"). Stages 0 and 1 have empty rows and
// must not be asked.
bool fourthDone(int stage) {
  const FourthTask& t = kFourth[stage];
  const std::string value = Records::getText(t.value);
  return t.atLeast == 0 ? value != "0" : intParse::ParseFast(value) >= t.atLeast;
}

void setUsable(UiButton* button, bool usable) {
  if (button != nullptr) button->interactable = usable;
}

void setTouches(CanvasGroup* group, bool on) {
  if (group == nullptr) return;
  group->interactable = on;
  group->blocksRaycasts = on;
}

}  // namespace

StageTasksManager::StageTasksManager() {
  bindWithArgs("showStageTasks", [this](const CallArgs& a) { showStageTasks(a.integer(0)); });
  bind("buttonBack", [this] { buttonBack(); });
  bind("buttonContinue", [this] { buttonContinue(); });
  bind("task1Select", [this] { task1Select(); });
  bind("task2Select", [this] { task2Select(); });
  bind("task3Select", [this] { task3Select(); });
  bind("task4Select", [this] { task4Select(); });
  // Stage 1 leaves the common chain here, because its tasks 2 and 3 have conditions of their own
  // and it has no fourth.
  bind("checkTask1", [this] { checkTask(1, profile(key::profile::goldMedalLevels) >= gold_number, stage_number == 1 ? "checkTask2_1" : "checkTask2"); });
  // Holds unconditionally, so stage 1's second task is marked done the first time the chain
  // reaches it.
  bind("checkTask2_1", [this] { checkTask(2, true, "checkTask3_1"); });
  bind("checkTask3_1", [this] { checkTask(3, profile(key::profile::artifacts) > 0, "updateTasks"); });
  bind("checkTask2", [this] { checkTask(2, profile(key::profile::enemyWinLevels) >= add_number, "checkTask3"); });
  bind("checkTask3", [this] {
    checkTask(3, profile(key::profile::specialMissionLevels) >= add_number, ("checkTask4_" + std::to_string(stage_number)).c_str());
  });
  // The names checkTask4_2 to checkTask4_7 run the same code, which takes the stage from
  // stage_number and not from the name.
  for (int stage = 2; stage < kStages; ++stage) bind("checkTask4_" + std::to_string(stage), [this] { checkTask4(); });
  bind("updateTasks", [this] { updateTasks(); });
}

void StageTasksManager::awake() {
  registerInstance(*this);
  // The panel takes no touches until updateButtons ends the chain.
  setTouches(raycast, false);
  // Stage 1 swaps the icons of lines 2 and 3; the other stages show the authored ones.
  if (icon2 != nullptr) authored2_ = {icon2->sprite, icon2->color};
  if (icon3 != nullptr) authored3_ = {icon3->sprite, icon3->color};
}

void StageTasksManager::restoreIcon(UiImage* icon, const Icon& authored) {
  if (icon == nullptr) return;
  icon->sprite = authored.sprite;
  icon->color = authored.tint;
}

// This member does not hide the namespace of the same name: lookup before :: ignores functions.
std::string StageTasksManager::key(int stage) { return key::stageTasks(stage); }

int StageTasksManager::profile(GameKey total) { return Records::getInt(total); }

// Makes indexes 0 to taskCount() valid for the callers: an empty record reads as "0000" for stage
// 1 and "00000" for the others. Only the copy is padded; the record stays short until a step
// writes it.
std::string StageTasksManager::entry() const {
  std::string value = SavingManager::getData(record::kStageTasks, key(stage_number));
  // A short entry reads as tasks not yet done.
  const auto length = static_cast<std::size_t>(taskCount() + 1);
  if (value.size() < length) value.resize(length, '0');
  return value;
}

// An empty entry does not start with "1", so a stage without a record counts as locked.
bool StageTasksManager::checkStageTasks(int stage_number) {
  if (stage_number == 0) return true;
  return SavingManager::getData(record::kStageTasks, key::stageTasks(stage_number)).starts_with('1');
}

// After level 0 the levels go in threes: 1 to 3 give stage 1, 4 to 6 give stage 2, and 18 gives
// (18 + 2) / 3 = 6, rounded down.
int StageTasksManager::stageOfLevel(int level) {
  if (level < 0 || level >= 19) return -1;
  return level == 0 ? 0 : (level + 2) / 3;
}

void StageTasksManager::showStageTasks(int stage) {
  if (stage < 1 || stage >= kStages) return;  // the training stage has no tasks
  stage_number = stage;
  // entry() sizes the string by stage_number, so the number has to be set first.
  st_avl = entry();
  open_ = true;
  // Drops steps still pending from an earlier opening, which would otherwise run alongside the new
  // chain.
  cancelInvoke();
  for (int i = 0; i < 4; ++i) {
    Animator* line = anim_task[static_cast<std::size_t>(i)];
    if (line == nullptr) continue;
    line->setEnabled(true);
    // The count is tested first: stage 1's fourth line goes "idle" without reading character 4,
    // which its entry need not have.
    line->play(i < taskCount() && st_avl[static_cast<std::size_t>(i + 1)] == '1' ? "green" : "idle");
  }
  gold_number = kGoldNumber[stage];
  add_number = kAddNumber[stage];
  isPlayerUpgrade = stage == 2 || stage == 4 || stage == 6 || stage == 7;
  for (int i = 0; i < taskCount(); ++i)
    if (UiText* text = task[static_cast<std::size_t>(i)]) setTextId(*text, stageTaskId(stage, i + 1));
  if (line4 != nullptr) line4->setActive(stage != 1);
  // An index outside sprites leaves the icon as it is.
  const auto setIcon = [this](UiImage* icon, int index) {
    if (icon == nullptr || index < 0 || index >= static_cast<int>(sprites.size())) return;
    icon->sprite = sprites[static_cast<std::size_t>(index)].sprite;
    icon->color = sprites[static_cast<std::size_t>(index)].tint;
  };
  if (stage == 1) {
    setIcon(icon2, kStage1Icon2);
    setIcon(icon3, kStage1Icon3);
  } else {
    restoreIcon(icon2, authored2_);
    restoreIcon(icon3, authored3_);
    setIcon(icon4, kFourth[stage].icon);
  }
  if (title != nullptr) title->text = LocalizationSupport::text("map_stage") + " " + std::to_string(stage);
  // Reads st_avl, stage_number and isPlayerUpgrade, so it has to follow their assignment.
  showShortcuts();

  if (anim_main != nullptr) {
    anim_main->setEnabled(true);
    anim_main->play(stage == 1 ? "show_3" : "show");
  }
  if (anim_dis != nullptr) {
    anim_dis->stopAnim();
    anim_dis->startAnimChild();
  }
  // Both buttons stay off while the chain runs; updateButtons turns on just one.
  setUsable(but_back, false);
  setUsable(but_continue, false);
  invoke("checkTask1", kChainDelay);
}

// A task counts as new when its character is "0" and its condition holds: its line says "yes",
// the entry remembers it, and the next step waits for the animation.
void StageTasksManager::checkTask(int index, bool holds, const char* next) {
  st_avl = entry();
  // The index counts from 1, as in the entry, while the line and button arrays count from 0.
  const auto at = static_cast<std::size_t>(index);
  if (st_avl[at] == '0' && holds) {
    if (Animator* line = anim_task[at - 1]) {
      line->setEnabled(true);
      line->play("yes");
    }
    menu_calls::sound(*this, &AudioManager::playTaskYes);
    st_avl[at] = '1';
    // Stored before the next step is scheduled, so closing the panel halfway keeps what was found;
    // the line then starts "green" at the next opening.
    SavingManager::setData(record::kStageTasks, key(stage_number), st_avl);
    if (UiButton* shortcut = but_task[at - 1]) shortcut->gameObject().setActive(false);
    invoke(next, kTaskStep);
  } else {
    // Nothing to animate, so no wait. With only tasks 1 and 3 of stage 2 newly done, task 1 is
    // marked at 0.5 s, tasks 2 and 3 are checked at 0.95 s, and task 4 and updateTasks follow at
    // 1.4 s.
    call(next);
  }
}

void StageTasksManager::checkTask4() { checkTask(4, fourthDone(stage_number), "updateTasks"); }

void StageTasksManager::updateTasks() {
  st_avl = entry();
  bool all = true;
  for (int i = 1; i <= taskCount(); ++i) all = all && st_avl[static_cast<std::size_t>(i)] == '1';
  if (all && st_avl[0] != '1') {
    st_avl[0] = '1';
    SavingManager::setData(record::kStageTasks, key(stage_number), st_avl);
  }
  updateButtons();
}

void StageTasksManager::updateButtons() {
  // Reads the stored record, so updateTasks has to save character 0 before coming here.
  const bool open = checkStageTasks(stage_number);
  setUsable(open ? but_continue : but_back, true);
  menu_calls::sound(*this, &AudioManager::playTaskBut);
  setTouches(raycast, true);
  // The menu's touch blocker lies over every page, this panel too: the panel's own shade keeps
  // the map out of reach instead, so its buttons still take the player's touch.
  menu_calls::releaseInputNow(*this);
}

void StageTasksManager::hidePanel() {
  open_ = false;
  // A step left pending would reach updateButtons and make the hidden panel take touches again.
  cancelInvoke();
  if (anim_main != nullptr) {
    anim_main->setEnabled(true);
    anim_main->play(stage_number == 1 ? "hide_3" : "hide");
  }
  if (anim_dis != nullptr) anim_dis->stopAnimHide();
  setTouches(raycast, false);
}

namespace {
int selectedStage() { return Records::getInt(key::settings::selectedStage); }
}  // namespace

void StageTasksManager::buttonBack() {
  menu_calls::blockInput(*this);
  menu_calls::releaseInputLater(*this);
  hidePanel();
  menu_calls::sound(*this, &AudioManager::playCancel);
  // The map goes to the stage before the recorded one: a record of 3 selects stage 2.
  if (MapsManager* maps = MapsManager::Instance()) maps->selectStage(selectedStage() - 1);
  menu_calls::switchPage(*this, PageSwitcher::kNoPage, MenuHost::kMapPage);
}

void StageTasksManager::buttonContinue() {
  menu_calls::blockInput(*this);
  menu_calls::releaseInputLater(*this);
  hidePanel();
  menu_calls::sound(*this, &AudioManager::playGeneric);
  if (MapsManager* maps = MapsManager::Instance()) {
    maps->showWorldMapAction();
    maps->unlockLevelStage();
  }
  menu_calls::switchPage(*this, PageSwitcher::kNoPage, MenuHost::kMapPage);
}

namespace {
int taskLevel(int task) {
  const MapsManager* maps = MapsManager::Instance();
  if (maps == nullptr) return StageTasksManager::kNoLevel;
  return task == 1 ? maps->getTask1Level() : task == 2 ? maps->getTask2EnmLevel() : maps->getTask2SpecLevel();
}
bool isLevel(int level) { return level >= 0 && level < MapsManager::kLevels; }
}  // namespace

// A done task needs no shortcut either.
void StageTasksManager::showShortcuts() {
  const auto open = [this](int line) { return st_avl[static_cast<std::size_t>(line)] != '1'; };
  for (int i = 0; i < 3; ++i)
    if (UiButton* b = but_task[static_cast<std::size_t>(i)]) b->gameObject().setActive(open(i + 1) && isLevel(taskLevel(i + 1)));
  if (UiButton* b = but_task[3]) {
    // Must be the page task4Select opens, or the shortcut could show for a page that is not built.
    const int page = isPlayerUpgrade ? MenuHost::kUpgradePage : MenuHost::kColorPage;
    b->gameObject().setActive(stage_number != 1 && open(4) && menu_calls::pageBuilt(*this, page));
  }
}

// A level's details page opens and the map remembers its stage. No level (99): nothing
// happens and the panel stays (its shortcut is not shown then).
void StageTasksManager::selectTaskLevel(int level) {
  task_level = level;
  if (!isLevel(level)) return;
  hidePanel();
  if (MapsManager* maps = MapsManager::Instance()) maps->selectMap(level);
  // Level 5 records stage 2. From level 19 up stageOfLevel gives -1 and the recorded stage is left
  // alone.
  if (const int stage = stageOfLevel(level); stage >= 0) Records::setInt(key::settings::selectedStage, stage);
}

void StageTasksManager::task1Select() { selectTaskLevel(taskLevel(1)); }
void StageTasksManager::task2Select() { selectTaskLevel(taskLevel(2)); }
void StageTasksManager::task3Select() { selectTaskLevel(taskLevel(3)); }

void StageTasksManager::task4Select() {
  const int page = isPlayerUpgrade ? MenuHost::kUpgradePage : MenuHost::kColorPage;
  // The same test as in showShortcuts, since this can also be called by its bound name without the
  // button.
  if (stage_number == 1 || !menu_calls::pageBuilt(*this, page)) return;
  MenuHost* menu = MenuHost::of(scene());
  MapsManager* maps = MapsManager::Instance();
  if (isPlayerUpgrade) {
    if (menu != nullptr) menu->showUpgrade();
    if (maps != nullptr) maps->selectStageFromTasks(selectedStage() - 1);
  } else {
    if (menu != nullptr) menu->showColor();
    if (maps != nullptr) maps->selectStageFromTasksColor(selectedStage() - 1);
  }
  hidePanel();
}

}  // namespace rb
