#include "localization/Language.h"

#include <algorithm>
#include <cctype>

namespace rb {

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::string_view languageName(Language language) {
  return language == Language::Russian ? "Russian" : "English";
}

std::optional<Language> StringToLanguage(std::string_view name) {
  for (Language language : {Language::English, Language::Russian})
    if (equalsIgnoringCase(name, languageName(language))) return language;
  return std::nullopt;
}

Language languageForSystem(std::string_view systemLanguageName) {
  for (std::string_view russianSpeaking : {"Russian", "Ukrainian", "Belarusian"})
    if (equalsIgnoringCase(systemLanguageName, russianSpeaking)) return Language::Russian;
  return Language::English;
}

}  // namespace rb
