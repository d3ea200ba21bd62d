#pragma once
// A horizontal slider: a track, a fill up to the value and a handle. Touching or dragging it
// sets the value from the touch's x; setValue clamps to [minValue, maxValue] and calls the
// bound operations with the new value as their argument when it changed.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace rb {

class UiSlider : public Component {
  RB_COMPONENT(UiSlider)

 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  bool interactable = true;
  glm::vec4 trackColor{0.1f, 0.12f, 0.16f, 0.85f};
  glm::vec4 fillColor{1.0f, 0.72f, 0.2f, 1.0f};
  glm::vec4 handleColor{1.0f};

  float value() const { return value_; }
  void setValue(float v);
  // 0..1 along the track.
  float normalizedValue() const;
  void setNormalizedValue(float t) { setValue(minValue + (maxValue - minValue) * t); }

  void onValueChanged(Component& target, std::string operation);

 private:
  struct Binding {
    Component* target;
    std::string operation;
  };
  float value_ = 0.0f;
  std::vector<Binding> listeners_;
};

}  // namespace rb
