/*
 * Shows a signed gold amount in the menu pop-up and then has the status bar's counter follow.
 * Gains and spending share popUp(), which resets a running fade-out before it plays the requested
 * state, and differ in the sign, the state name and the GoldStatus call.
 */
#include "race/flow/gold_scores.h"

#include "pages/AnimDisable.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiText.h"
#include "race/shared/GoldStatus.h"

namespace rb {

void gold_scores::awake() {
  registerInstance(*this);
  bindWithArgs("getGold", [this](const CallArgs& args) { getGold(args.text(0)); });
  bindWithArgs("spentGold", [this](const CallArgs& args) { spentGold(args.text(0)); });
}

void gold_scores::popUp(std::string_view sign, std::string_view amount, std::string_view state) {
  // A pop-up that is still fading out starts again from full opacity.
  if (anim_dis != nullptr) anim_dis->cancelInvoke();
  if (anim != nullptr) anim->setEnabled(true);
  if (canv_group != nullptr) canv_group->setAlpha(1.0f);
  if (text != nullptr) text->text = std::string(sign) + std::string(amount);
  // Played last, once the animator is enabled and the new text is in place.
  if (anim != nullptr) anim->play(state);
}

void gold_scores::getGold(std::string_view amount) {
  popUp("+", amount, "show_gold");
  if (auto* status = scene().findComponent<GoldStatus>()) status->updateGoldGet();
}

void gold_scores::spentGold(std::string_view amount) {
  popUp("-", amount, "deduct_gold");
  if (auto* status = scene().findComponent<GoldStatus>()) status->updateGoldDeduct();
}

}  // namespace rb
