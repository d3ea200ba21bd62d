// System languages from the environment, language names, and the --lang option.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "localization/Language.h"
#include "localization/LocalizationSetup.h"
#include "localization/LocalizationSupport.h"
#include "platform/device/EnvLanguage.h"

namespace rb {
namespace {

EnvLookup envOf(std::map<std::string, std::string> values) {
  return [values = std::move(values)](const char* name) -> const char* {
    const auto it = values.find(name);
    return it == values.end() ? nullptr : it->second.c_str();
  };
}

TEST(SystemLanguage, EnvironmentDecidesTheStartingLanguage) {
  struct Case {
    std::map<std::string, std::string> env;
    const char* name;
    Language starts;
  };
  const Case cases[] = {
      {{{"LANG", "uk_UA.UTF-8"}}, "Ukrainian", Language::Russian},
      {{{"LANG", "be_BY.UTF-8"}}, "Belarusian", Language::Russian},
      {{{"LANG", "ru_RU.UTF-8"}}, "Russian", Language::Russian},
      {{{"LANG", "de_DE.UTF-8"}}, "German", Language::English},
      {{{"LANG", "en_GB.UTF-8"}}, "English", Language::English},
      {{{"LANG", "sw_KE"}}, "Unknown", Language::English},
      {{}, "English", Language::English},
      {{{"LANG", "C"}}, "English", Language::English},
      {{{"LANG", "C.UTF-8"}}, "English", Language::English},
      // LANGUAGE is a priority list and wins over LC_ALL, which wins over LC_MESSAGES and LANG.
      {{{"LANGUAGE", "uk:en"}, {"LC_ALL", "de_DE.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "Ukrainian", Language::Russian},
      {{{"LANGUAGE", ""}, {"LC_ALL", "de_DE.UTF-8"}, {"LANG", "ru_RU.UTF-8"}}, "German", Language::English},
      {{{"LC_MESSAGES", "ru_RU.KOI8-R"}, {"LANG", "en_US.UTF-8"}}, "Russian", Language::Russian},
      {{{"LANG", "be_BY@latin"}}, "Belarusian", Language::Russian},
  };
  for (const Case& c : cases) {
    const std::string name = environmentLanguageName(envOf(c.env));
    EXPECT_EQ(name, c.name) << (c.env.empty() ? "(empty)" : c.env.begin()->second);
    EXPECT_EQ(languageForSystem(name), c.starts) << name;
  }
}

TEST(SystemLanguage, LanguageNamesIgnoreCaseAndRejectOthers) {
  EXPECT_EQ(StringToLanguage("Russian"), Language::Russian);
  EXPECT_EQ(StringToLanguage("rUSSIAN"), Language::Russian);
  EXPECT_EQ(StringToLanguage("english"), Language::English);
  EXPECT_FALSE(StringToLanguage("German").has_value());
  EXPECT_FALSE(StringToLanguage("Russian.xml").has_value());
  EXPECT_FALSE(StringToLanguage("").has_value());
}

TEST(SystemLanguage, LangOptionStartsTheRunInThatLanguage) {
  LocalizationSupport::resetProcessState();
  applyLanguageOption(std::string("russian"));
  EXPECT_EQ(LocalizationSupport::currentLanguage(), Language::Russian);
  EXPECT_EQ(LocalizationSupport::stringsXMLPath(), "Russian");
  EXPECT_EQ(LocalizationSupport::languageOverride(), Language::Russian);
  EXPECT_FALSE(LocalizationSupport::useSystemLanguage());
  EXPECT_THROW(applyLanguageOption(std::string("Klingon")), std::invalid_argument);
  LocalizationSupport::resetProcessState();
  applyLanguageOption(std::nullopt);
  EXPECT_FALSE(LocalizationSupport::languageOverride().has_value());
  EXPECT_TRUE(LocalizationSupport::useSystemLanguage());
}

}  // namespace
}  // namespace rb
