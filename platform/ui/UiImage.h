#pragma once
// A UI image: a named sprite drawn in a rectangle (reference pixels of the 1280x720 canvas),
// tinted by a colour. The renderer looks the sprite up by name; headless it is plain state.
#include <glm/glm.hpp>
#include <string>

#include "platform/anim/AnimatedProperties.h"
#include "platform/core/Component.h"

namespace rb {

class UiImage : public Component, public AnimatedProperties {
  RB_COMPONENT(UiImage)

 public:
  explicit UiImage(std::string initialSprite = {}) : sprite(std::move(initialSprite)) {}

  std::string sprite;
  glm::vec4 color{1.0f};

  bool setAnimatedProperty(std::string_view property, float value) override;
};

}  // namespace rb
