#include "menu/LoadingInfo.h"
// Placeholder bodies: the component is being built.
namespace rb {
void LoadingInfo::showHelp() {}
int LoadingInfo::getHelpIndex(int) const { return 0; }
void LoadingInfo::setHelpIndex(int,  int) {}
void LoadingInfo::setFollowUsSprite(std::string_view) {}
void LoadingInfo::awake() { registerInstance(*this); }
}  // namespace rb
