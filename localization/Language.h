#pragma once
// The languages the game is written in. A language's name is also the name of its strings
// file and of its element inside that file.
#include <optional>
#include <string_view>

namespace rb {

enum class Language { English, Russian };

std::string_view languageName(Language language);
// The language of that name, case ignored ("russian" is Russian); nothing for other names.
std::optional<Language> StringToLanguage(std::string_view name);
// The language a device with this system language starts in: Russian for a Russian,
// Ukrainian or Belarusian system, English for every other.
Language languageForSystem(std::string_view systemLanguageName);

}  // namespace rb
