#pragma once
// The menu's gold pop-up: "+N" when gold is gained, "-N" when it is spent, then the status
// bar's gold counter animates (UpdateStatus).
//
// Scene set-up: text (the pop-up's text), anim (states "show_gold", "deduct_gold"), anim_dis
// (the pop-up's AnimDisable), canv_group (its transparency group).
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class AnimDisable;
class Animator;
class CanvasGroup;
class UiText;

class gold_scores : public Component, public SingleInstance<gold_scores> {
  RB_COMPONENT(gold_scores)

 public:
  UiText* text = nullptr;
  Animator* anim = nullptr;
  AnimDisable* anim_dis = nullptr;
  CanvasGroup* canv_group = nullptr;

  void awake() override;

  void getGold(std::string_view amount);
  void spentGold(std::string_view amount);

 private:
  void popUp(std::string_view sign, std::string_view amount, std::string_view state);
};

}  // namespace rb
