#pragma once
// A post effect on the camera: colour grading of the rendered scene. Switched on and off with
// the component's enabled flag (the lighting quality setting does that).
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace rb {

class ColorCorrection : public Component {
  RB_COMPONENT(ColorCorrection)

 public:
  float saturation = 1.15f;  // 1: unchanged
  float contrast = 1.08f;    // 1: unchanged
  float brightness = 1.0f;   // multiplier
  glm::vec3 tint{1.0f};      // per-channel multiplier
  float vignette = 0.25f;    // darkening of the corners, 0..1
};

}  // namespace rb
