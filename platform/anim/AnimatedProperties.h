#pragma once
// Implemented by components whose properties an animator can drive ("alpha", "color.r", ...).
#include <string_view>

namespace rb {

class AnimatedProperties {
 public:
  virtual ~AnimatedProperties() = default;
  // Returns false when the property is not this component's.
  virtual bool setAnimatedProperty(std::string_view property, float value) = 0;
};

}  // namespace rb
