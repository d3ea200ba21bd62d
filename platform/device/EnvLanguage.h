#pragma once
// The system language as the environment states it (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, in
// the order gettext reads them), reduced to a language name: "Russian", "Ukrainian",
// "Belarusian", "English", "German", ... An unset, "C" or "POSIX" locale reads as "English";
// a language we have no name for reads as "Unknown".
#include <functional>
#include <string>
#include <string_view>

namespace rb {

using EnvLookup = std::function<const char*(const char*)>;

// The ISO 639 code of the first language the environment names ("uk" for "uk_UA.UTF-8").
std::string environmentLanguageCode(const EnvLookup& getenv);
// The language name of an ISO 639-1 or 639-2 code, "Unknown" when it is not in our table.
std::string languageNameOfCode(std::string_view code);
// Both steps, on the process environment unless a lookup is given.
std::string environmentLanguageName(const EnvLookup& getenv = {});

}  // namespace rb
