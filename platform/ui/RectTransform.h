#pragma once
// Where a UI element sits: anchors (0..1 of the parent's rect, x right, y down from the top),
// a pivot (0..1 of its own rect), a position of the pivot relative to the anchors and a size
// added to the anchors' span, both in reference pixels of the 1280x720 canvas. An element
// without a RectTransform fills its parent.
#include <glm/glm.hpp>

#include "platform/anim/AnimatedProperties.h"
#include "platform/core/Component.h"

namespace rb {

struct UiRect {
  float x = 0.0f;  // pixels, left
  float y = 0.0f;  // pixels, top
  float width = 0.0f;
  float height = 0.0f;

  bool contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  glm::vec2 centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

class RectTransform : public Component, public AnimatedProperties {
  RB_COMPONENT(RectTransform)

 public:
  RectTransform() = default;
  // A fixed-size element anchored at one point of its parent ({0.5, 0.5} the centre).
  RectTransform(glm::vec2 anchor, glm::vec2 positionPx, glm::vec2 sizePx, glm::vec2 pivotAt = {0.5f, 0.5f})
      : anchorMin(anchor), anchorMax(anchor), pivot(pivotAt), anchoredPosition(positionPx), sizeDelta(sizePx) {}

  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f};
  // Covers the whole screen whatever its parent's frame: backdrops behind a centred panel.
  bool fillScreen = false;

  // Stretches over the whole parent, inset by margins (reference pixels).
  RectTransform& stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

  // Animation channels "anchoredPosition.x" and "anchoredPosition.y" (slides).
  bool setAnimatedProperty(std::string_view property, float value) override;
};

}  // namespace rb
