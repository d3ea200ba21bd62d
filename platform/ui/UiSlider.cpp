/*
 * Holds a slider's value within its two limits and calls the bound operations when it changes.
 */
#include "platform/ui/UiSlider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/CallArgs.h"

namespace rb {

void UiSlider::setValue(float v) {
  // The limits are sorted first because std::clamp is undefined when its low bound is above its
  // high one, as with minValue 1 and maxValue 0.
  float clamped = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) clamped = std::round(clamped);
  if (clamped == value_) return;
  value_ = clamped;
  for (const auto& l : listeners_) l.target->call(l.operation, CallArgs({std::to_string(value_)}));
}

float UiSlider::normalizedValue() const {
  return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
}

void UiSlider::onValueChanged(Component& target, std::string operation) {
  listeners_.push_back(Binding{&target, std::move(operation)});
}

}  // namespace rb
