#pragma once
// Small text helpers of the race screens.
#include <string>
#include <string_view>

namespace rb {

class Engine;
class UiText;

// The wording of a text for the player's input: texts that say "tap" have a "_desktop" variant
// (click, keys) shown until a finger has touched the screen.
std::string wordingFor(std::string_view id, bool touchUsed);
std::string inputWording(Engine& engine, std::string_view id);

// Shows a strings-file text id in a localized UI text, in the current language; the id is kept
// so a language switch refreshes it.
void setTextId(UiText& text, std::string_view id);
// Authors a localized text while a scene is being built: the id stands in the text until the
// scene-start localization pass replaces it by the current language's text.
void authorTextId(UiText& text, std::string_view id);
// The id last shown with setTextId.
std::string textIdOf(const UiText& text);

// A race time as minutes:seconds.hundredths ("01:25.24"); 0 and 999 are "--:--.--".
std::string raceTimeText(double seconds);

}  // namespace rb
