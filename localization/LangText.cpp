/*
 * Puts the looked-up string of an id, and the id itself, into the UiText of the same object when
 * SetText, updateString or setTextId is called by name.
 */
#include "localization/LangText.h"

#include "localization/LocalizationSupport.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiText.h"

namespace rb {

LangText::LangText(std::string id) : text(std::move(id)) {
  bind("SetText", [this] { SetText(); });
  bindWithArgs("updateString", [this](const CallArgs& args) { updateString(args.text(0)); });
  // The race flow's name for the same step.
  bindWithArgs("setTextId", [this](const CallArgs& args) { updateString(args.text(0)); });
}

void LangText::SetText() {
  auto* target = gameObject().getComponent<UiText>();
  if (target == nullptr) return;
  target->text = LocalizationSupport::text(text);
  // Written together with the text, so the UiText does not go on carrying the id of an earlier
  // string.
  target->textId = text;
}

void LangText::updateString(std::string_view id) {
  text = std::string(id);
  SetText();
}

}  // namespace rb
