// The options page's language buttons: the first start follows the device, later starts the
// stored choice, a button changes and stores it, and a --lang run stores nothing.
#include "LocalizationFixture.h"

#include <memory>

#include "localization/LangManager.h"
#include "localization/LangSelection.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiText.h"

namespace rb::test {
namespace {

// Builds a new controller on each call, so the two buttons share none. Both start in idle, which
// is neither of the states shown() looks for, so a highlight it reports as Russian must come from
// a selection made later.
AnimControllerRef buttonController() {
  auto controller = std::make_shared<AnimController>();
  controller->defaultState = "idle";
  for (const char* state : {"idle", "selected", "unselect"}) controller->states.push_back(AnimState{state, 0.2f, false, {}, {}});
  return controller;
}

// LangSelection gets its buttons and logos as pointers set here by hand, while shown() and
// header() find the same objects by path. A renamed child has to be renamed in both places.
void buildOptions(Scene& scene) {
  GameObject& options = scene.createObject("Options");
  auto& selection = options.addComponent<LangSelection>();
  selection.but_en_us = &options.createChild("ButEnglish").addComponent<Animator>(buttonController());
  selection.but_ru = &options.createChild("ButRussian").addComponent<Animator>(buttonController());
  selection.logo_eng = &options.createChild("LogoEnglish");
  selection.logo_rus = &options.createChild("LogoRussian");
  selection.but_follow_eng = &options.createChild("FollowEnglish");
  selection.but_follow_rus = &options.createChild("FollowRussian");
  // The text starts out as the bare id, so a header reading Language or Язык shows that the
  // strings table was consulted.
  options.createChild("Header").addComponent<UiText>("t_lang");
}

class LanguageButtons : public LocalizationFixture {
 protected:
  void SetUp() override {
    // Has to run first, because it creates the folder that writeStrings writes into.
    LocalizationFixture::SetUp();
    writeStrings("English", R"(<string id="t_lang">Language</string>)");
    writeStrings("Russian", R"(<string id="t_lang">Язык</string>)");
    engine.registerScene("options", buildOptions);
  }
  // Looked up anew on each call, since load replaces the current scene and with it the component.
  LangSelection& selection() { return *scene().findComponent<LangSelection>(); }
  std::string header() { return scene().find("Options/Header")->getComponent<UiText>()->text; }
  // "ru" or "en": which button is highlighted, checked against the other button and the logos.
  std::string shown() {
    const bool ru = scene().find("Options/ButRussian")->getComponent<Animator>()->currentState() == "selected";
    const bool enUnselected = scene().find("Options/ButEnglish")->getComponent<Animator>()->currentState() == "unselect";
    const bool logos = scene().find("Options/LogoRussian")->activeSelf() && !scene().find("Options/LogoEnglish")->activeSelf() &&
                       scene().find("Options/FollowRussian")->activeSelf() && !scene().find("Options/FollowEnglish")->activeSelf();
    const bool logosEn = !scene().find("Options/LogoRussian")->activeSelf() && scene().find("Options/LogoEnglish")->activeSelf() &&
                         !scene().find("Options/FollowRussian")->activeSelf() && scene().find("Options/FollowEnglish")->activeSelf();
    // Russian needs all three signs to agree. English is accepted when the Russian button is not
    // selected, the English one is not in unselect, and the logos and follow buttons are the
    // English ones. A Russian button selected beside an English logo gives "mixed", which no test
    // expects.
    if (ru && enUnselected && logos) return "ru";
    if (!ru && !enUnselected && logosEn) return "en";
    return "mixed";
  }
};

TEST_F(LanguageButtons, FirstStartFollowsTheDevice) {
  struct Case {
    const char* system;
    const char* header;
    const char* stored;
    const char* highlight;
  };
  const Case cases[] = {
      {"Ukrainian", "Язык", "Russian", "ru"},
      {"Belarusian", "Язык", "Russian", "ru"},
      {"Russian", "Язык", "Russian", "ru"},
      {"German", "Language", "English", "en"},
      {"Unknown", "Language", "English", "en"},
  };
  for (const Case& c : cases) {
    systemLanguage = c.system;
    // Not a language name, so the stored value checked below must have been written in this round
    // and not left by the case before it.
    record.lang = "unset";
    load("options");
    selection().systemLanguage();
    EXPECT_EQ(header(), c.header) << c.system;
    EXPECT_EQ(record.lang, c.stored) << c.system;
    EXPECT_EQ(shown(), c.highlight) << c.system;
  }
}

// Device and record disagree on purpose: a Ukrainian device would give Russian, so an English
// header can only come from the stored choice.
TEST_F(LanguageButtons, LaterStartsTakeTheStoredChoiceAndButtonsChangeIt) {
  systemLanguage = "Ukrainian";
  record.lang = "English";
  record.first = "2";
  load("options");
  selection().selectedLanguage();
  EXPECT_EQ(header(), "Language");
  EXPECT_EQ(shown(), "en");
  // Goes through call, by method name and with a text argument, so the lookup by name is covered
  // along with the switch.
  selection().call("changeLanguage", CallArgs({"Russian"}));
  EXPECT_EQ(header(), "Язык");
  EXPECT_EQ(record.lang, "Russian");
  EXPECT_EQ(shown(), "ru");
  // updateButtons moves the highlight only.
  selection().updateButtons("English");
  EXPECT_EQ(shown(), "en");
  EXPECT_EQ(header(), "Язык");
}

// The value of record.first decides. With "0" the Ukrainian device gives Russian and this is
// stored over English; with "2" the stored English stays.
TEST_F(LanguageButtons, MenuStartFollowsTheDeviceUntilTheTrainingWasStarted) {
  systemLanguage = "Ukrainian";
  record.lang = "English";
  record.first = "0";
  load("options");
  selection().call("menuStart");
  EXPECT_EQ(header(), "Язык");
  EXPECT_EQ(record.lang, "Russian");
  // The first half stored Russian, so English is put back to make the stored choice differ from
  // the device's again.
  record.lang = "English";
  record.first = "2";
  load("options");
  selection().call("menuStart");
  EXPECT_EQ(header(), "Language");
  EXPECT_EQ(record.lang, "English");
  EXPECT_EQ(shown(), "en");
}

// Record and device both say Russian, so each English header below is due to the override alone.
// It holds for the stored choice, the device's language and a direct setLanguageIn, and the record
// stays Russian throughout.
TEST_F(LanguageButtons, LangOptionShowsItsLanguageWithoutStoringIt) {
  record.lang = "Russian";
  systemLanguage = "Russian";
  // Set before load, so the scene's first frame already runs with the override in place.
  LocalizationSupport::setLanguageOverride(Language::English);
  load("options");
  selection().selectedLanguage();
  EXPECT_EQ(header(), "Language");
  selection().systemLanguage();
  EXPECT_EQ(header(), "Language");
  EXPECT_EQ(record.lang, "Russian");
  // A race's start-up applies the stored language the same way.
  LangManager::setLanguageIn(scene(), record.lang, false);
  EXPECT_EQ(header(), "Language");
  // The player's own pick wins and is stored; the override is over.
  selection().changeLanguage("Russian");
  EXPECT_EQ(record.lang, "Russian");
  EXPECT_FALSE(LocalizationSupport::languageOverride().has_value());
  selection().changeLanguage("English");
  EXPECT_EQ(record.lang, "English");
}

}  // namespace
}  // namespace rb::test
