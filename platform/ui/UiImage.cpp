/*
 * Maps animation channel names onto the tint and fill amount, storing values unclamped; an unknown
 * name changes nothing and returns false.
 */
#include "platform/ui/UiImage.h"

namespace rb {

bool UiImage::setAnimatedProperty(std::string_view property, float value) {
  if (property == "alpha" || property == "color.a") color.a = value;
  else if (property == "color.r") color.r = value;
  else if (property == "color.g") color.g = value;
  else if (property == "color.b") color.b = value;
  else if (property == "fillAmount") fillAmount = value;
  else return false;
  return true;
}

}  // namespace rb
