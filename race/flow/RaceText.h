#pragma once
// Small text helpers of the race screens.
#include <string>
#include <string_view>

namespace rb {

class UiText;

// Puts a strings-file text id into a localized UI text. The localization pass turns the id into
// the text of the current language; a LangText on the same object is told the new id.
void setTextId(UiText& text, std::string_view id);
// The id last set with setTextId (the localization pass may have replaced the visible text).
std::string textIdOf(const UiText& text);

// A race time as minutes:seconds.hundredths ("01:25.24"); 0 and 999 are "--:--.--".
std::string raceTimeText(double seconds);

}  // namespace rb
