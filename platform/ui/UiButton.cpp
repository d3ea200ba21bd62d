#include "platform/ui/UiButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiInput.h"
#include "platform/core/Engine.h"

namespace rb {

void UiButton::onClick(Component& target, std::string operation, CallArgs args) {
  bindings_.push_back(Binding{&target, std::move(operation), std::move(args)});
}

bool UiButton::canTap() const {
  if (!interactable || !gameObject().activeInHierarchy()) return false;
  if (const auto* input = engine().services().find<UiInput>(); input != nullptr && !input->enabled) return false;
  return CanvasGroup::takesTouches(gameObject());
}

bool UiButton::tap() {
  if (!canTap()) return false;
  for (const auto& b : bindings_) b.target->call(b.operation, b.args);
  return true;
}

}  // namespace rb
