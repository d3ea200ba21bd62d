#pragma once
// Marks a UI element (usually a modal shade) that keeps touches from the UI behind it but lets
// them on to the 3D world: a popup over a 3D object the player taps, such as a present.
#include "platform/core/Component.h"

namespace rb {

class UiWorldWindow : public Component {
  RB_COMPONENT(UiWorldWindow)
};

}  // namespace rb
