/*
 * Keeps the id beside the looked-up text; an id without a translation shows nothing.
 */
#include "localization/ShowTextId.h"

#include "localization/LocalizationSupport.h"
#include "platform/ui/UiText.h"

namespace rb {

void showTextId(UiText& text, std::string_view id) {
  text.textId = std::string(id);
  text.text = LocalizationSupport::text(id);
}

}  // namespace rb
