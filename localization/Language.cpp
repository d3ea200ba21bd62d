/*
 * Maps between the game's languages, their names and the names of system languages. A device code
 * passes through systemLanguageName and then languageForSystem: "be" becomes "Belarusian" and then
 * Russian, while "de" becomes "German" and then English.
 */
#include "localization/Language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace rb {

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters from b as a has. The
  // casts are needed because std::tolower is undefined for negative char values other than EOF.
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

std::string systemLanguageName(std::string_view code) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 21> kNames{{
      {"", "English"},      {"en", "English"},    {"eng", "English"},   {"ru", "Russian"},
      {"rus", "Russian"},   {"uk", "Ukrainian"},  {"ukr", "Ukrainian"}, {"be", "Belarusian"},
      {"bel", "Belarusian"}, {"de", "German"},    {"deu", "German"},    {"fr", "French"},
      {"es", "Spanish"},    {"it", "Italian"},    {"pt", "Portuguese"}, {"pl", "Polish"},
      {"kk", "Kazakh"},     {"tr", "Turkish"},    {"zh", "Chinese"},    {"ja", "Japanese"},
      {"ko", "Korean"},
  }};
  // The whole code must match, case aside, so it has to come without a region: "RU" gives
  // "Russian", "ru_RU" gives "Unknown".
  for (const auto& [iso, name] : kNames)
    if (equalsIgnoringCase(iso, code)) return std::string(name);
  return "Unknown";
}

Language languageForSystem(std::string_view systemLanguageName) {
  for (std::string_view russianSpeaking : {"Russian", "Ukrainian", "Belarusian"})
    if (equalsIgnoringCase(systemLanguageName, russianSpeaking)) return Language::Russian;
  return Language::English;
}

}  // namespace rb
