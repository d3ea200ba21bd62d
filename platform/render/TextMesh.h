#pragma once
// Text in the 3D scene (course signs, floating scores): UTF-8, drawn in its object's x-y plane
// facing +z, `characterSize` world units per line, or turned to the camera when billboard is set.
#include <glm/glm.hpp>
#include <string>

#include "platform/anim/AnimatedProperties.h"
#include "platform/render/Renderer.h"

namespace rb {

enum class TextAnchor { Center, Left, Right };

class TextMesh : public Renderer, public AnimatedProperties {
  RB_COMPONENT(TextMesh)

 public:
  explicit TextMesh(std::string initialText = {}) : text(std::move(initialText)) {}

  std::string text;
  glm::vec4 color{1.0f};
  float characterSize = 20.0f;  // world units per line of text
  TextAnchor anchor = TextAnchor::Center;
  bool bold = true;
  bool billboard = false;

  bool worldBounds(BoundingSphere& bounds) const override;
  RenderItem renderItem() override { return this; }
  bool setAnimatedProperty(std::string_view property, float value) override;
};

}  // namespace rb
