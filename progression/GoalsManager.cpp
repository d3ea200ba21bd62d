#include "progression/GoalsManager.h"
// Placeholder bodies: the component is being built.
namespace rb {
void GoalsManager::refreshAllGoals() {}
void GoalsManager::setRefresh(int) {}
void GoalsManager::saveChanges() {}
void GoalsManager::awake() { registerInstance(*this); }
}  // namespace rb
