#include "menu/LoadManager.h"
// Placeholder bodies: the component is being built.
namespace rb {
void LoadManager::loadScene(std::string_view) {}
void LoadManager::load() {}
void LoadManager::loadCloudSave() {}
void LoadManager::awake() { registerInstance(*this); }
}  // namespace rb
