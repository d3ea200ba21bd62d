#include "progression/StageTasksManager.h"
// Placeholder bodies: the component is being built.
namespace rb {
void StageTasksManager::showStageTasks(int) {}
bool StageTasksManager::checkStageTasks(int) { return false; }
void StageTasksManager::buttonBack() {}
void StageTasksManager::buttonContinue() {}
void StageTasksManager::task1Select() {}
void StageTasksManager::task2Select() {}
void StageTasksManager::task3Select() {}
void StageTasksManager::task4Select() {}
void StageTasksManager::awake() { registerInstance(*this); }
}  // namespace rb
