#pragma once
// The task panel of a locked stage: its three or four tasks checked one after another, the
// stage opened when all are done, and a shortcut from each task to where it is worked on.
#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class StageTasksManager : public Component, public SingleInstance<StageTasksManager> {
  RB_COMPONENT(StageTasksManager)

 public:
  void showStageTasks(int stage);
  // True when the stage is open (its entry in game record 5 begins with "1"); stage 0 always.
  static bool checkStageTasks(int stage_number);
  void buttonBack();
  void buttonContinue();
  void task1Select();
  void task2Select();
  void task3Select();
  void task4Select();

  void awake() override;
};

}  // namespace rb
