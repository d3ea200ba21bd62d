#include "progression/UpdateStatus.h"
// Placeholder bodies: the component is being built.
namespace rb {
void UpdateStatus::updateGold() {}
void UpdateStatus::updateExp() {}
void UpdateStatus::updateLvl() {}
void UpdateStatus::updateCart1() {}
void UpdateStatus::updateCart2() {}
void UpdateStatus::updateCart3() {}
void UpdateStatus::updateCart4() {}
void UpdateStatus::updateCart5() {}
void UpdateStatus::updateGoldDeduct() {}
void UpdateStatus::updateGoldGet() {}
void UpdateStatus::awake() { registerInstance(*this); }
}  // namespace rb
