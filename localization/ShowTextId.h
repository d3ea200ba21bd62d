#pragma once
// Shows a strings-file id in a UI text in the current language and remembers the id, so that a
// language switch refreshes the text too. For texts that code fills at run time.
#include <string_view>

namespace rb {

class UiText;

void showTextId(UiText& text, std::string_view id);

}  // namespace rb
