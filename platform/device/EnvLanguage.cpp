/*
 * Takes a lowercase language code from the first locale variable that yields one and maps it to a
 * name such as "Russian". The lookup is passed in, so a caller can supply its own variables.
 */
#include "platform/device/EnvLanguage.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace rb {

namespace {

// The first entry of a value: LANGUAGE is a colon-separated priority list ("uk:ru:en").
std::string firstEntry(std::string_view value) {
  const auto colon = value.find(':');
  // Without a colon, find returns npos and substr keeps the whole value.
  return std::string(value.substr(0, colon));
}

}  // namespace

std::string environmentLanguageCode(const EnvLookup& getenv) {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* raw = getenv(variable);
    if (raw == nullptr || raw[0] == '\0') continue;
    const std::string value = firstEntry(raw);
    // ":en" has an empty first entry, so the next variable is tried, not "en".
    if (value.empty()) continue;
    // rfind at position 0 tests the prefix: "C.UTF-8" ends the search with English, whatever later
    // variables hold.
    if (value == "C" || value == "POSIX" || value.rfind("C.", 0) == 0) return "en";
    // "uk_UA.UTF-8@euro": the language is the part before the territory, codeset and modifier.
    std::string code;
    for (char ch : value) {
      if (ch == '_' || ch == '.' || ch == '@' || ch == '-') break;
      code += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    if (!code.empty()) return code;
  }
  return "en";
}

std::string languageNameOfCode(std::string_view code) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 20> kNames{{
      {"en", "English"},    {"eng", "English"},  {"ru", "Russian"},     {"rus", "Russian"},
      {"uk", "Ukrainian"},  {"ukr", "Ukrainian"}, {"be", "Belarusian"}, {"bel", "Belarusian"},
      {"de", "German"},     {"deu", "German"},   {"fr", "French"},      {"es", "Spanish"},
      {"it", "Italian"},    {"pt", "Portuguese"}, {"pl", "Polish"},     {"kk", "Kazakh"},
      {"tr", "Turkish"},    {"zh", "Chinese"},   {"ja", "Japanese"},    {"ko", "Korean"},
  }};
  // Codes must match whole and in lower case: "fr" is found, "fra" gives "Unknown".
  for (const auto& [iso, name] : kNames)
    if (iso == code) return std::string(name);
  return "Unknown";
}

std::string environmentLanguageName(const EnvLookup& getenv) {
  // environmentLanguageCode calls its lookup unchecked, so an empty one is replaced here by
  // std::getenv.
  if (getenv) return languageNameOfCode(environmentLanguageCode(getenv));
  return languageNameOfCode(environmentLanguageCode([](const char* name) { return std::getenv(name); }));
}

}  // namespace rb
