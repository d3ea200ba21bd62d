/*
 * Puts the looked-up string of an id, and the id itself, into the UiText of the same object, first
 * at start and then on each SetText, updateString or setTextId call.
 */
#include "localization/LangTextHidden.h"

#include "localization/LocalizationSupport.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiText.h"

namespace rb {

LangTextHidden::LangTextHidden(std::string id) : text(std::move(id)) {
  bind("SetText", [this] { SetText(); });
  bindWithArgs("updateString", [this](const CallArgs& args) { updateString(args.text(0)); });
  // The race flow's name for the same step.
  bindWithArgs("setTextId", [this](const CallArgs& args) { updateString(args.text(0)); });
}

void LangTextHidden::start() { SetText(); }

void LangTextHidden::SetText() {
  auto* target = gameObject().getComponent<UiText>();
  // Without a UiText nothing is shown, but `text` keeps its id for the next call.
  if (target == nullptr) return;
  target->text = LocalizationSupport::text(text);
  target->textId = text;
}

void LangTextHidden::updateString(std::string_view id) {
  text = std::string(id);
  SetText();
}

}  // namespace rb
