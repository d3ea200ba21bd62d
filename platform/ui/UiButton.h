#pragma once
// A UI button: a tap calls the bound operations of scene components, in order, when the button
// is usable, its object active and no transparency group above it refuses touches.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/core/CallArgs.h"
#include "platform/core/Component.h"

namespace rb {

class UiButton : public Component {
  RB_COMPONENT(UiButton)

 public:
  struct Binding {
    Component* target;
    std::string operation;
    CallArgs args;
  };

  bool interactable = true;  // the usable flag
  bool held = false;         // a touch that began on it is still down (set by the UI events; drawn darker)
  bool focused = false;      // chosen with keys or a gamepad (set by UiNavigation; drawn with a ring)
  bool closesPage = false;   // its page's close or back button: the back key (Escape) presses it
  void onClick(Component& target, std::string operation, CallArgs args = {});
  const std::vector<Binding>& bindings() const { return bindings_; }

  // The colour its picture is drawn in: greyed and faded while not interactable (so a player sees
  // it cannot be pressed), darker while held.
  glm::vec4 look(glm::vec4 base) const;

  bool canTap() const;
  // Returns false (and does nothing) when the button cannot be tapped now.
  bool tap();

 private:
  std::vector<Binding> bindings_;
};

namespace ui {
// The colour a text is drawn in: a caption inside a button that is not interactable is dimmed.
glm::vec4 captionLook(const GameObject& text, glm::vec4 base);
}  // namespace ui

}  // namespace rb
