#pragma once
// A UI button: a tap calls the bound operations of scene components, in order, when the button
// is usable, its object active and no transparency group above it refuses touches.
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

  bool canTap() const;
  // Returns false (and does nothing) when the button cannot be tapped now.
  bool tap();

 private:
  std::vector<Binding> bindings_;
};

}  // namespace rb
