#pragma once
// A 3D object the keys can reach: UiNavigation's focus ring moves to it like to a button, and
// confirm taps it where the camera sees its aim point, through the same path as a touch (so it
// is in the ring only while a touch there would reach it). Its highlight object is shown while
// it has the focus.
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace rb {

class FocusTarget : public Component {
  RB_COMPONENT(FocusTarget)

 public:
  glm::vec3 aim{0.0f};              // local point the ring measures from and the tap lands on
  GameObject* highlight = nullptr;  // shown while focused

  glm::vec3 aimInWorld() const;
  void setFocused(bool focused);
  bool focused() const { return focused_; }

 private:
  bool focused_ = false;
};

}  // namespace rb
