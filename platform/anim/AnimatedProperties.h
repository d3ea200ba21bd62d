#pragma once
// Implemented by components whose properties an animator can drive ("alpha", "color.r", ...).
#include <glm/glm.hpp>
#include <string_view>

namespace rb {

class AnimatedProperties {
 public:
  virtual ~AnimatedProperties() = default;
  // Returns false when the property is not this component's.
  virtual bool setAnimatedProperty(std::string_view property, float value) = 0;
};

// The colour channels "color.r|g|b|a" of a colour; "alpha" is its alpha channel too.
// Returns false for any other property.
inline bool setColorProperty(glm::vec4& color, std::string_view property, float value) {
  if (property == "alpha" || property == "color.a") color.a = value;
  else if (property == "color.r") color.r = value;
  else if (property == "color.g") color.g = value;
  else if (property == "color.b") color.b = value;
  else return false;
  return true;
}

}  // namespace rb
