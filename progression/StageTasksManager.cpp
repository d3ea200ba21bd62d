#include "progression/StageTasksManager.h"

#include <string>

#include "store/SavingManager.h"
// Placeholder bodies: the component is being built.
namespace rb {
void StageTasksManager::showStageTasks(int) {}
void StageTasksManager::buttonBack() {}
void StageTasksManager::buttonContinue() {}
void StageTasksManager::task1Select() {}
void StageTasksManager::task2Select() {}
void StageTasksManager::task3Select() {}
void StageTasksManager::task4Select() {}
void StageTasksManager::awake() { registerInstance(*this); }

// Game record 5 holds one digit string per stage; its first digit is "1" once the stage is open.
bool StageTasksManager::checkStageTasks(int stage_number) {
  if (stage_number == 0) return true;
  return SavingManager::getData(5, "st_avl" + std::to_string(stage_number)).starts_with('1');
}

}  // namespace rb
