#include "progression/InfoPopup.h"
// Placeholder bodies: the component is being built.
namespace rb {
void InfoPopup::showInfo(std::string_view) {}
void InfoPopup::showInfo2(int) {}
void InfoPopup::showPresent() {}
void InfoPopup::openPresent() {}
void InfoPopup::closeInfo() {}
void InfoPopup::awake() { registerInstance(*this); }
}  // namespace rb
