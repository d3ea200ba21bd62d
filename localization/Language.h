#pragma once
// The languages the game is written in. A language's name is also the name of its strings
// file and of its element inside that file.
#include <optional>
#include <string>
#include <string_view>

namespace rb {

enum class Language { English, Russian };

std::string_view languageName(Language language);
// The language of that name, case ignored ("russian" is Russian); nothing for other names.
std::optional<Language> StringToLanguage(std::string_view name);
// The name of a system language from its ISO 639 code (Device::systemLanguage): "uk" is
// "Ukrainian"; no code (an unset, "C" or "POSIX" locale) is "English"; a code we have no name
// for is "Unknown".
std::string systemLanguageName(std::string_view code);
// The language a device with this system language starts in: Russian for a Russian,
// Ukrainian or Belarusian system, English for every other.
Language languageForSystem(std::string_view systemLanguageName);

}  // namespace rb
