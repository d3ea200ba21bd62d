/*
 * Maps a raw reading to steering: by default 0.625 is 0.375 past the dead zone, of 0.75 left,
 * giving 0.5.
 */
#include "platform/input/AxisTuning.h"

#include <algorithm>
#include <cmath>

namespace rb {

float AxisTuning::apply(float raw) const {
  const float offset = raw - centre;
  const float zone = std::clamp(deadZone, 0.0f, 0.95f);
  const float past = std::abs(offset) - zone;
  if (past <= 0.0f) return 0.0f;
  const float scaled = std::min(1.0f, past / (1.0f - zone) * sensitivity);
  return offset < 0.0f ? -scaled : scaled;
}

}  // namespace rb
