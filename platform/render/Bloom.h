#pragma once
// A post effect on the camera: bright parts of the scene glow. Switched with enabled.
#include "platform/core/Component.h"

namespace rb {

class Bloom : public Component {
  RB_COMPONENT(Bloom)

 public:
  float intensity = 0.6f;   // how much glow is added, usually 0.2 .. 1.5
  float threshold = 0.8f;   // brightness (0..1) above which a pixel glows
};

}  // namespace rb
