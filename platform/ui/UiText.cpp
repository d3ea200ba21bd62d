#include "platform/ui/UiText.h"

namespace rb {

bool UiText::setAnimatedProperty(std::string_view property, float value) {
  return setColorProperty(color, property, value);
}

}  // namespace rb
