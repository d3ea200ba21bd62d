#include "menu/CameraFollowMenu.h"
// Placeholder bodies: the component is being built.
namespace rb {
void CameraFollowMenu::addPose(std::string,  glm::vec3,  glm::vec3) {}
bool CameraFollowMenu::hasPose(std::string_view) const { return false; }
void CameraFollowMenu::setMenuAnim(std::string_view) {}
void CameraFollowMenu::fadeOut(float) {}
void CameraFollowMenu::awake() { registerInstance(*this); }
}  // namespace rb
