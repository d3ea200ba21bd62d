/*
 * Keeps a button's bound operations and runs them in the order they were added, once canTap
 * agrees. The flag that refuses taps also greys the button and the captions beneath it.
 */
#include "platform/ui/UiButton.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiInput.h"
#include "platform/core/Engine.h"

namespace rb {

void UiButton::onClick(Component& target, std::string operation, CallArgs args) {
  // Only the target's address is kept, so the component must still exist whenever the button is
  // tapped.
  bindings_.push_back(Binding{&target, std::move(operation), std::move(args)});
}

namespace {

// Grey of the same brightness, a little darker.
glm::vec3 greyed(glm::vec3 colour, float brightness) {
  const float luminance = glm::dot(colour, glm::vec3(0.299f, 0.587f, 0.114f));
  return glm::vec3(luminance * brightness);
}

}  // namespace

glm::vec4 UiButton::look(glm::vec4 base) const {
  if (!interactable) return {greyed(glm::vec3(base), 0.7f), base.a * 0.6f};
  // The alpha is capped: 0.9 would become 1.125 and is held at 1.
  if (held) return {glm::vec3(base) * 0.72f, std::min(1.0f, base.a * 1.25f)};
  return base;
}

namespace ui {

glm::vec4 captionLook(const GameObject& text, glm::vec4 base) {
  for (const GameObject* o = text.parent(); o != nullptr; o = o->parent())
    if (const auto* button = o->getComponent<UiButton>()) {
      // The nearest button above the text decides; one further up is not consulted.
      if (button->interactable) return base;
      return {greyed(glm::vec3(base), 0.75f), base.a * 0.5f};
    }
  return base;
}

}  // namespace ui

bool UiButton::canTap() const {
  if (!interactable || !gameObject().activeInHierarchy()) return false;
  // With no UiInput service, input counts as enabled.
  if (const auto* input = engine().services().find<UiInput>(); input != nullptr && !input->enabled) return false;
  return CanvasGroup::takesTouches(gameObject());
}

bool UiButton::tap() {
  if (!canTap()) return false;
  for (const auto& b : bindings_) b.target->call(b.operation, b.args);
  return true;
}

}  // namespace rb
