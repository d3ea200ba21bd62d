#pragma once
// A transparency group: the alpha (0..1) of a UI panel and everything under it, and whether it
// takes touches. The renderer multiplies its children's colours by the group's alpha.
#include "platform/anim/AnimatedProperties.h"
#include "platform/core/Component.h"

namespace rb {

class CanvasGroup : public Component, public AnimatedProperties {
  RB_COMPONENT(CanvasGroup)

 public:
  explicit CanvasGroup(float alpha = 1.0f) : alpha_(alpha) {}

  float alpha() const { return alpha_; }
  void setAlpha(float alpha) { alpha_ = alpha < 0.0f ? 0.0f : alpha > 1.0f ? 1.0f : alpha; }
  bool interactable = true;
  bool blocksRaycasts = true;

  bool setAnimatedProperty(std::string_view property, float value) override;

  // The product of this object's and its ancestors' groups' alpha.
  static float effectiveAlpha(const GameObject& object);
  // False when any group above the object refuses touches.
  static bool takesTouches(const GameObject& object);

 private:
  float alpha_;
};

}  // namespace rb
