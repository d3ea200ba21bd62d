#pragma once
// The task panel of a locked stage: its three or four tasks checked one after another, the
// stage opened when all are done, and a shortcut from each task to where it is worked on.
//
// Game record 5 "st_avl" + stage: character 0 is "1" once the stage is open, characters 1 to 4
// (1 to 3 for stage 1) once task 1 to 4 is done. Task progress is written when found and never
// reset. The chain is a sequence of named delayed calls, one step every 0.45 s for each newly
// done task ("checkTask1", "checkTask2" or "checkTask2_1", "checkTask3" or "checkTask3_1",
// "checkTask4_" + stage, "updateTasks").
//
// A shortcut whose place does not exist is absent, never dead: the task lines' level shortcuts
// when the map found no level for them (99), the fourth task's while the upgrade shop or the
// ball colour page is not built.
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "store/RecordKeys.h"

namespace rb {

class AnimDisable;
class Animator;
class CanvasGroup;
class UiButton;
class UiImage;
class UiText;

class StageTasksManager : public Component, public SingleInstance<StageTasksManager> {
  RB_COMPONENT(StageTasksManager)

 public:
  static constexpr int kStages = 8;
  static constexpr int kNoLevel = 99;
  static constexpr double kChainDelay = 0.5;   // from the panel's opening to the first check
  static constexpr double kTaskStep = 0.45;    // after each newly done task

  // An icon: a sprite tinted.
  struct Icon {
    std::string sprite;
    glm::vec4 tint{1.0f};
  };

  // Scene content.
  std::array<UiText*, 4> task{};            // task1 .. task4: the four lines' localized texts
  Animator* anim_main = nullptr;            // the panel: "show", "show_3", "hide", "hide_3"
  std::array<Animator*, 4> anim_task{};     // one per line: "green" (done before), "yes" (done now)
  AnimDisable* anim_dis = nullptr;
  UiImage* icon2 = nullptr;
  UiImage* icon3 = nullptr;
  UiImage* icon4 = nullptr;
  std::vector<Icon> sprites;                // icon sprites 0 .. 9
  CanvasGroup* raycast = nullptr;           // the panel's hit testing
  UiButton* but_back = nullptr;
  UiButton* but_continue = nullptr;
  std::array<UiButton*, 4> but_task{};      // the four shortcut buttons
  GameObject* line4 = nullptr;              // the fourth line (stage 1 has three tasks)
  UiText* title = nullptr;                  // "Stage N"

  // State.
  int stage_number = 0;
  int gold_number = 0;
  int add_number = 0;
  int task_level = kNoLevel;
  bool isPlayerUpgrade = false;
  std::string st_avl;

  void showStageTasks(int stage);
  // True when the stage is open (its entry in game record 5 begins with "1"); stage 0 always.
  static bool checkStageTasks(int stage_number);
  void buttonBack();
  void buttonContinue();
  void task1Select();
  void task2Select();
  void task3Select();
  void task4Select();

  // The stage selected on the map for a level index: "sel_stage" for that level, or nothing
  // for level 19 and above (and below 0).
  static int stageOfLevel(int level);
  int taskCount() const { return stage_number == 1 ? 3 : 4; }
  bool panelOpen() const { return open_; }

  StageTasksManager();
  void awake() override;

 private:
  void checkTask(int index, bool holds, const char* next);
  void checkTask4();
  void updateTasks();
  void updateButtons();
  void hidePanel();
  void selectTaskLevel(int level);
  void showShortcuts();
  std::string entry() const;
  static std::string key(int stage);
  static int profile(GameKey total);

  static void restoreIcon(UiImage* icon, const Icon& authored);

  bool open_ = false;
  Icon authored2_;
  Icon authored3_;
};

}  // namespace rb
