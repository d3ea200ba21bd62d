#include "menu/MenuGame.h"
// Placeholder bodies: the component is being built.
namespace rb {
void MenuGame::load(int) {}
void MenuGame::start_game() {}
void MenuGame::start_page() {}
void MenuGame::showGoals() {}
void MenuGame::hideGoals() {}
void MenuGame::showUpgrade() {}
void MenuGame::hideUpgrade() {}
void MenuGame::showCart() {}
void MenuGame::hideCart() {}
void MenuGame::showColor() {}
void MenuGame::hideColor() {}
void MenuGame::showCloudSave() {}
void MenuGame::hideCloudSave() {}
void MenuGame::showAdsVideo() {}
void MenuGame::unblockAdsVideo() {}
void MenuGame::openFollowUsEng() {}
void MenuGame::openFollowUsRus() {}
void MenuGame::setQuality(std::string_view) {}
void MenuGame::setVision(std::string_view) {}
void MenuGame::setControl1() {}
void MenuGame::setControl2() {}
void MenuGame::changeVolumeSound() {}
void MenuGame::changeVolumeMusic() {}
void MenuGame::hideTryForFree() {}
void MenuGame::hideTryForFreeUpg() {}
void MenuGame::showSpecInfo() {}
void MenuGame::openURL(std::string_view) {}
void MenuGame::setupEvent(bool) {}
void MenuGame::setupEventDelay() {}
void MenuGame::setupEventBlockInput(bool) {}
void MenuGame::CancelAppQuit() {}
void MenuGame::AppQuit() {}
bool MenuGame::pageBuilt(int) const { return false; }
std::string MenuGame::getDoubleInt(int) { return {}; }
void MenuGame::awake() { registerInstance(*this); }
}  // namespace rb
