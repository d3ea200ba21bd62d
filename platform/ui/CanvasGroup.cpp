/*
 * Answers alpha and touch questions by walking from an object up through its parents, so nested
 * groups combine.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"

namespace rb {

bool CanvasGroup::setAnimatedProperty(std::string_view property, float value) {
  if (property != "alpha") return false;
  setAlpha(value);
  return true;
}

// The object's own group counts too: 0.5 inside a parent of 0.5 gives 0.25, and no group at all
// gives 1.
float CanvasGroup::effectiveAlpha(const GameObject& object) {
  float alpha = 1.0f;
  for (const GameObject* o = &object; o != nullptr; o = o->parent())
    if (const auto* group = o->getComponent<CanvasGroup>()) alpha *= group->alpha();
  return alpha;
}

bool CanvasGroup::takesTouches(const GameObject& object) {
  for (const GameObject* o = &object; o != nullptr; o = o->parent())
    if (const auto* group = o->getComponent<CanvasGroup>())
      if (!group->interactable || !group->blocksRaycasts) return false;
  return true;
}

}  // namespace rb
