/*
 * Works out where an element lands on the screen, in pixels. layoutRect takes one scale from the
 * element's canvas, then resolves rectangles from the top of the tree down, each parent's result
 * feeding its child's. Nothing is cached, so each call climbs the ancestors again.
 */
#include "platform/ui/UiCanvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace rb {

float UiCanvas::scaleFactor(int screenWidth, int screenHeight) const {
  if (screenWidth <= 0 || screenHeight <= 0) return 1.0f;
  const float w = std::log2(static_cast<float>(screenWidth) / kReferenceWidth);
  const float h = std::log2(static_cast<float>(screenHeight) / kReferenceHeight);
  // Blending logarithms lets opposite ratios cancel: double width and half height give 1 and -1,
  // so 0.5 yields scale 1, where averaging the ratios would yield 1.25.
  const float blended = std::exp2(w + (h - w) * matchWidthOrHeight);
  if (!fitReference) return blended;
  return std::min(blended, std::exp2(std::min(w, h)));
}

namespace ui {

UiCanvas* canvasOf(const GameObject& object) {
  for (const GameObject* o = &object; o != nullptr; o = o->parent())
    if (auto* canvas = o->getComponent<UiCanvas>()) return canvas;
  return nullptr;
}

namespace {

UiRect rectIn(const GameObject& object, const UiRect& parent, float scale) {
  const auto* rt = object.getComponent<RectTransform>();
  if (rt == nullptr) return parent;
  const glm::vec2 parentMin{parent.x, parent.y};
  const glm::vec2 parentSize{parent.width, parent.height};
  const glm::vec2 anchorLo = parentMin + parentSize * rt->anchorMin;
  const glm::vec2 anchorHi = parentMin + parentSize * rt->anchorMax;
  // Margins wider than the parent would give a negative size, so it stops at zero.
  const glm::vec2 size = glm::max(anchorHi - anchorLo + rt->sizeDelta * scale, glm::vec2(0.0f));
  const glm::vec2 pivotPoint = glm::mix(anchorLo, anchorHi, rt->pivot) + rt->anchoredPosition * scale;
  // With both anchors at 500, size 100, pivot 0.5 and no offset, the left edge is 450.
  const glm::vec2 min = pivotPoint - size * rt->pivot;
  return UiRect{min.x, min.y, size.x, size.y};
}

UiRect layout(const GameObject& object, const UiRect& screen, float scale) {
  if (const auto* rt = object.getComponent<RectTransform>(); rt != nullptr && rt->fillScreen) return screen;
  // A canvas or parentless object is placed against the screen, which ends the recursion.
  if (object.getComponent<UiCanvas>() != nullptr || object.parent() == nullptr) return rectIn(object, screen, scale);
  return rectIn(object, layout(*object.parent(), screen, scale), scale);
}

}  // namespace

UiRect layoutRect(const GameObject& object, int screenWidth, int screenHeight) {
  const UiRect screen{0.0f, 0.0f, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
  const UiCanvas* canvas = canvasOf(object);
  const float scale = canvas ? canvas->scaleFactor(screenWidth, screenHeight) : 1.0f;
  return layout(object, screen, scale);
}

}  // namespace ui
}  // namespace rb
