#pragma once
// The menu camera: it glides to named poses ("title", "load", "color", "present", "stage0" to
// "stage7", "lvl00" to "lvl19", ...) that the menu's builders register, and fades the view
// out before a scene change.
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class CameraFollowMenu : public Component, public SingleInstance<CameraFollowMenu> {
  RB_COMPONENT(CameraFollowMenu)

 public:
  // A pose: where the camera stands and the point it looks at, in world units.
  void addPose(std::string name, glm::vec3 position, glm::vec3 target);
  bool hasPose(std::string_view name) const;
  void setMenuAnim(std::string_view pose);
  void fadeOut(float seconds);

  void awake() override;
};

}  // namespace rb
