/*
 * Fades alpha linearly from its value at the call to a clamped target, counting remaining_ down to
 * zero; a fade is running only while it is above zero.
 */
#include "platform/render/ScreenFade.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace rb {

ScreenFade::ScreenFade() {
  bindWithArgs("fadeOut", [this](const CallArgs& a) { fadeOut(a.empty() ? 0.5f : static_cast<float>(a.number(0))); });
  bindWithArgs("fadeIn", [this](const CallArgs& a) { fadeIn(a.empty() ? 0.5f : static_cast<float>(a.number(0))); });
}

void ScreenFade::fadeTo(float target, float seconds) {
  target_ = std::clamp(target, 0.0f, 1.0f);
  if (seconds <= 0.0f) {
    alpha = target_;
    remaining_ = 0.0f;
    return;
  }
  // Starting from the current alpha lets a new fade interrupt a running one without a jump.
  from_ = alpha;
  duration_ = seconds;
  remaining_ = seconds;
}

void ScreenFade::update() {
  if (remaining_ <= 0.0f) return;
  remaining_ = std::max(0.0f, remaining_ - static_cast<float>(time().unscaledDeltaTime()));
  // With 0.125 of 0.5 seconds left, t is 0.75.
  const float t = 1.0f - remaining_ / duration_;
  alpha = from_ + (target_ - from_) * t;
}

bool ScreenFade::setAnimatedProperty(std::string_view property, float value) {
  if (property != "alpha") return false;
  alpha = value;
  // Ends a running fade, which would overwrite the animated value at the next update.
  remaining_ = 0.0f;
  return true;
}

}  // namespace rb
