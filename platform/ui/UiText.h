#pragma once
// A UI text: UTF-8 content, size in reference pixels (the canvas is 1280x720 at scale 1),
// colour and alignment. The renderer lays it out; headless it is plain state.
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatedProperties.h"
#include "platform/core/Component.h"

namespace rb {

enum class TextAlign { Left, Center, Right };

class UiText : public Component, public AnimatedProperties {
  RB_COMPONENT(UiText)

 public:
  explicit UiText(std::string initialText = {}, float initialSize = 28.0f)
      : text(std::move(initialText)), size(initialSize) {}

  std::string text;
  std::string textId;  // strings-file id of a localized text; empty for literal text
  float size;
  glm::vec4 color{1.0f};
  TextAlign align = TextAlign::Center;
  bool bold = false;

  bool setAnimatedProperty(std::string_view property, float value) override;
};

namespace ui {

// The lines a text shows in a box maxWidth wide: its own lines, each broken at spaces where it
// would be wider (measure gives a line's width). A single word wider than the box keeps its line.
std::vector<std::string> wrapLines(std::string_view text, float maxWidth,
                                   const std::function<float(std::string_view)>& measure);

}  // namespace ui
}  // namespace rb
