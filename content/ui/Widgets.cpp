/*
 * Builds UI elements as child objects, each with a rectangle first and then its visible or
 * clickable components. The helpers build on one another: a button uses the localized label, which
 * uses the plain one, and they share a single placement rule. The returned references let callers
 * adjust an element further.
 */
#include "content/ui/Widgets.h"

#include <string>

#include "race/flow/RaceText.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace rb::ui {

// The object must already have its parent, because the anchor depends on it: 0 directly under an
// object with a CanvasGroup, 0.5 under anything else. Deeper ancestors are not checked.
void place(GameObject& object, float x, float y, glm::vec2 size) {
  const GameObject* parent = object.parent();
  const bool onPage = parent != nullptr && parent->getComponent<CanvasGroup>() != nullptr;
  const glm::vec2 anchor = onPage ? glm::vec2(0.0f) : glm::vec2(0.5f);
  object.addComponent<RectTransform>(anchor, glm::vec2(x, y), size);
}

UiText& label(GameObject& parent, const char* name, float x, float y, float size) {
  GameObject& object = parent.createChild(name);
  // The box grows with the text size: size 30 gives 360 by 48.
  place(object, x, y, {size * 12.0f, size * 1.6f});
  return object.addComponent<UiText>(std::string(), size);
}

UiText& localized(GameObject& parent, const char* name, const char* id, float x, float y, float size) {
  UiText& text = label(parent, name, x, y, size);
  authorTextId(text, id);
  return text;
}

UiImage& image(GameObject& parent, const char* name, const char* sprite, float x, float y, glm::vec4 tint,
               glm::vec2 size) {
  GameObject& object = parent.createChild(name);
  place(object, x, y, size);
  return object.addComponent<UiImage>(tint, sprite);
}

UiImage& backdrop(GameObject& page, float x, float y, glm::vec2 size, glm::vec4 tint) {
  GameObject& panel = page.createChild("Panel");
  place(panel, x, y, size);
  UiImage& image = panel.addComponent<UiImage>(tint, "rounded");
  image.raycastTarget = true;
  return image;
}

UiButton& button(GameObject& parent, const char* name, const char* textId, float x, float y, Component& target,
                 const char* operation, glm::vec2 size) {
  return button(parent, name, textId, x, y, target, operation, CallArgs{}, size);
}

UiButton& button(GameObject& parent, const char* name, const char* textId, float x, float y, Component& target,
                 const char* operation, const CallArgs& args, glm::vec2 size) {
  GameObject& object = parent.createChild(name);
  place(object, x, y, size);
  object.addComponent<UiImage>(kButton, "rounded").raycastTarget = true;
  auto& tap = object.addComponent<UiButton>();
  tap.onClick(target, operation, args);
  // The button object has no CanvasGroup at this point, so place picks anchor 0.5 and the offset
  // 0, 0 is measured from there. A null textId leaves the button without a label.
  if (textId != nullptr) localized(object, "Label", textId, 0, 0, 30.0f);
  return tap;
}

}  // namespace rb::ui
