#include "progression/NewLevel.h"
// Placeholder bodies: the component is being built.
namespace rb {
void NewLevel::showNewLevel() {}
void NewLevel::closeInfo() {}
void NewLevel::awake() { registerInstance(*this); }
}  // namespace rb
