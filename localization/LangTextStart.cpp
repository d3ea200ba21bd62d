/*
 * Sets the TextMesh of its own object once, at start; without a TextMesh it does nothing.
 */
#include "localization/LangTextStart.h"

#include "localization/LocalizationSupport.h"
#include "platform/core/GameObject.h"
#include "platform/render/TextMesh.h"

namespace rb {

void LangTextStart::start() {
  if (auto* target = gameObject().getComponent<TextMesh>()) target->text = LocalizationSupport::text(text);
}

}  // namespace rb
