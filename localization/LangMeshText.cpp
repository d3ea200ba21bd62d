/*
 * Writes the looked-up string of an id into the TextMesh of the same object, at start and again
 * whenever SetText, updateString or setTextId is called by name.
 */
#include "localization/LangMeshText.h"

#include "localization/LocalizationSupport.h"
#include "platform/core/GameObject.h"
#include "platform/render/TextMesh.h"

namespace rb {

LangMeshText::LangMeshText(std::string id) : text(std::move(id)) {
  bind("SetText", [this] { SetText(); });
  bindWithArgs("updateString", [this](const CallArgs& args) { updateString(args.text(0)); });
  // The race flow's name for the same step.
  bindWithArgs("setTextId", [this](const CallArgs& args) { updateString(args.text(0)); });
}

void LangMeshText::start() { SetText(); }

void LangMeshText::SetText() {
  auto* target = gameObject().getComponent<TextMesh>();
  // Without a TextMesh nothing is shown, but updateString has already kept the new id.
  if (target == nullptr) return;
  target->text = LocalizationSupport::text(text);
}

void LangMeshText::updateString(std::string_view id) {
  text = std::string(id);
  SetText();
}

}  // namespace rb
