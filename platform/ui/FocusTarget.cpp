/*
 * Turns the local aim point into world space and switches the optional highlight together with the
 * focus flag.
 */
#include "platform/ui/FocusTarget.h"

#include "platform/core/GameObject.h"

namespace rb {

glm::vec3 FocusTarget::aimInWorld() const { return glm::vec3(gameObject().worldMatrix() * glm::vec4(aim, 1.0f)); }

void FocusTarget::setFocused(bool focused) {
  focused_ = focused;
  if (highlight != nullptr) highlight->setActive(focused);
}

}  // namespace rb
