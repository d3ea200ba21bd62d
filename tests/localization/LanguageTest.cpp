// System languages from the environment, language names, and the --lang option.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <stdexcept>

#include "localization/Language.h"
#include "localization/LocalizationSetup.h"
#include "localization/LocalizationSupport.h"

namespace rb {
namespace {

// Sets the locale variables for one case and puts the previous values back.
class LocaleEnvironment {
 public:
  // Variables without a value in the case are removed, not left alone. Otherwise an LC_ALL from
  // the machine running the test would outrank the LANG of a case.
  explicit LocaleEnvironment(const std::map<std::string, std::string>& values) {
    for (const char* name : kNames) {
      const char* old = std::getenv(name);
      // Copied into a string at once, because the pointer from getenv may no longer be valid after
      // setenv or unsetenv. An empty optional marks a variable that was not set, as distinct from
      // one set to an empty value.
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
      const auto it = values.find(name);
      if (it == values.end()) ::unsetenv(name);
      else ::setenv(name, it->second.c_str(), 1);
    }
  }
  ~LocaleEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) ::setenv(name.c_str(), value->c_str(), 1);
      else ::unsetenv(name.c_str());
    }
  }

 private:
  // Only these four are saved, changed and restored. A case that names another variable would have
  // no effect until it is added here.
  static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST(SystemLanguage, EnvironmentDecidesTheStartingLanguage) {
  struct Case {
    std::map<std::string, std::string> env;
    const char* name;
    Language starts;
  };
  // Only the language part counts: uk_UA.UTF-8 is read as uk, giving Ukrainian, which starts in
  // Russian. Encodings and @latin are ignored, sw is Unknown and starts in English, and an empty
  // LANGUAGE is passed over so that LC_ALL decides.
  const Case cases[] = {
      {{{"LANG", "uk_UA.UTF-8"}}, "Ukrainian", Language::Russian},
      {{{"LANG", "be_BY.UTF-8"}}, "Belarusian", Language::Russian},
      {{{"LANG", "ru_RU.UTF-8"}}, "Russian", Language::Russian},
      {{{"LANG", "de_DE.UTF-8"}}, "German", Language::English},
      {{{"LANG", "en_GB.UTF-8"}}, "English", Language::English},
      {{{"LANG", "sw_KE"}}, "Unknown", Language::English},
      {{}, "English", Language::English},
      {{{"LANG", "C"}}, "English", Language::English},
      {{{"LANG", "POSIX"}}, "English", Language::English},
      // LANGUAGE is a priority list and wins over LC_ALL, which wins over LC_MESSAGES and LANG.
      {{{"LANGUAGE", "uk:en"}, {"LC_ALL", "de_DE.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "Ukrainian", Language::Russian},
      {{{"LANGUAGE", ""}, {"LC_ALL", "de_DE.UTF-8"}, {"LANG", "ru_RU.UTF-8"}}, "German", Language::English},
      {{{"LC_MESSAGES", "ru_RU.KOI8-R"}, {"LANG", "en_US.UTF-8"}}, "Russian", Language::Russian},
      {{{"LANG", "be_BY@latin"}}, "Belarusian", Language::Russian},
  };
  LocalizationSupport::resetProcessState();  // the device's language, not a test's
  for (const Case& c : cases) {
    // Lives for one round of the loop, so the old values are back before the next case saves them.
    const LocaleEnvironment environment(c.env);
    const std::string name = LocalizationSupport::systemLanguage();
    // The map is sorted by name and LANG comes before the others, so a failure shows the value of
    // LANG even where LANGUAGE or LC_MESSAGES decided.
    const std::string shown = c.env.empty() ? "(nothing set)" : c.env.begin()->second;
    EXPECT_EQ(name, c.name) << shown;
    EXPECT_EQ(languageForSystem(name), c.starts) << shown;
    // Following the system language makes it current.
    LocalizationSupport::setUseSystemLanguage(true);
    EXPECT_EQ(LocalizationSupport::currentLanguage(), c.starts) << shown;
  }
}

// The whole name has to match apart from case: Russian.xml is refused although it begins with a
// valid name. A refusal is an empty optional, with no fallback language.
TEST(SystemLanguage, LanguageNamesIgnoreCaseAndRejectOthers) {
  EXPECT_EQ(StringToLanguage("Russian"), Language::Russian);
  EXPECT_EQ(StringToLanguage("rUSSIAN"), Language::Russian);
  EXPECT_EQ(StringToLanguage("english"), Language::English);
  EXPECT_FALSE(StringToLanguage("German").has_value());
  EXPECT_FALSE(StringToLanguage("Russian.xml").has_value());
  EXPECT_FALSE(StringToLanguage("").has_value());
}

// An option sets the override and turns off following the system; no option leaves both as they
// were after a reset. An unknown name throws instead of falling back to English.
TEST(SystemLanguage, LangOptionStartsTheRunInThatLanguage) {
  LocalizationSupport::resetProcessState();
  applyLanguageOption(std::string("russian"));
  EXPECT_EQ(LocalizationSupport::currentLanguage(), Language::Russian);
  // The option was given in lower case, but the path uses the language's own spelling.
  EXPECT_EQ(LocalizationSupport::stringsXMLPath(), "Russian");
  EXPECT_EQ(LocalizationSupport::languageOverride(), Language::Russian);
  EXPECT_FALSE(LocalizationSupport::useSystemLanguage());
  EXPECT_THROW(applyLanguageOption(std::string("Klingon")), std::invalid_argument);
  // The override is process-wide and would still be Russian here, so it has to be cleared before
  // the case without an option.
  LocalizationSupport::resetProcessState();
  applyLanguageOption(std::nullopt);
  EXPECT_FALSE(LocalizationSupport::languageOverride().has_value());
  EXPECT_TRUE(LocalizationSupport::useSystemLanguage());
}

}  // namespace
}  // namespace rb
