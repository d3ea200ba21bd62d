#pragma once
// The root of a screen-space UI tree. Elements are laid out in a 1280x720 reference canvas
// scaled to the screen: the scale blends the width and height ratios (matchWidthOrHeight 0
// follows the width, 1 the height), so a wider or taller screen keeps the UI's proportions and
// anchored elements slide to their edges. With fitReference (the default) the scale never
// exceeds the smaller ratio, so a page laid out on the reference canvas stays whole on a 4:3 or
// portrait screen. Canvases draw by sortOrder, elements in tree order; those over the screen fade
// after it (the closing credits stay readable while the view behind them fades).
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"

namespace rb {

class UiCanvas : public Component {
  RB_COMPONENT(UiCanvas)

 public:
  static constexpr float kReferenceWidth = 1280.0f;
  static constexpr float kReferenceHeight = 720.0f;

  int sortOrder = 0;
  float matchWidthOrHeight = 0.5f;
  bool fitReference = true;
  bool overScreenFade = false;

  float scaleFactor(int screenWidth, int screenHeight) const;
};

namespace ui {

// The canvas an element belongs to (the nearest ancestor with a UiCanvas), or nullptr.
UiCanvas* canvasOf(const GameObject& object);
// The element's rectangle in screen pixels for a screen of that size.
UiRect layoutRect(const GameObject& object, int screenWidth, int screenHeight);

}  // namespace ui
}  // namespace rb
