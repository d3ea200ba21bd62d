#pragma once
// A UI picture: a solid or procedural-sprite quad ("rounded", "circle", "glow", "star",
// "arrow", "ring"; empty: solid) tinted by colour, filling its rect. fillAmount below 1 cuts it
// from the right (bars). A raycast target catches touches, so what lies under it gets none.
#include <glm/glm.hpp>
#include <string>

#include "platform/anim/AnimatedProperties.h"
#include "platform/core/Component.h"

namespace rb {

class UiImage : public Component, public AnimatedProperties {
  RB_COMPONENT(UiImage)

 public:
  UiImage() = default;
  UiImage(glm::vec4 tint, std::string spriteName = {}) : color(tint), sprite(std::move(spriteName)) {}

  glm::vec4 color{1.0f};
  std::string sprite;
  float fillAmount = 1.0f;  // 0..1, from the left
  bool raycastTarget = false;

  bool setAnimatedProperty(std::string_view property, float value) override;
};

}  // namespace rb
