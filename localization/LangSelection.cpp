/*
 * Decides which language the menu shows and keeps the buttons, logos and follow-us picture in step
 * with it. Both start paths and a button press use updateButtons for the pictures and
 * LangManager::setLanguageIn for the texts. They differ in where the language name comes from and
 * in whether the switch counts as the player's own choice.
 */
#include "localization/LangSelection.h"

#include "localization/FollowUsPicture.h"
#include "localization/LangManager.h"
#include "localization/LangRecord.h"
#include "localization/LanguageButtonSound.h"
#include "localization/LocalizationSupport.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace rb {

namespace {

void setShown(GameObject* object, bool shown) {
  if (object != nullptr) object->setActive(shown);
}

}  // namespace

LangSelection::LangSelection() {
  bindWithArgs("changeLanguage", [this](const CallArgs& args) { changeLanguage(args.text(0)); });
  bind("menuStart", [this] { menuStart(); });
  bind("selectedLanguage", [this] { selectedLanguage(); });
  bind("systemLanguage", [this] { systemLanguage(); });
  bindWithArgs("updateButtons", [this](const CallArgs& args) { updateButtons(args.text(0)); });
}

void LangSelection::menuStart() {
  if (LangRecord::trainingNotStarted(engine())) systemLanguage();
  else selectedLanguage();
}

void LangSelection::changeLanguage(std::string_view lang) {
  if (auto* click = scene().findComponent<LanguageButtonSound>()) click->playSelect();
  // Passing true stores the pick and ends a --lang override, so a button also works during such a
  // run.
  LangManager::setLanguageIn(scene(), lang, true);
  if (StringToLanguage(lang)) updateButtons(lang);  // a name that is not a language moves nothing
}

void LangSelection::selectedLanguage() {
  language = LangRecord::storedLanguage(engine());
  updateButtons(language);
  // False, because the name was just read from the store or the override; true would write it back
  // and clear the override.
  LangManager::setLanguageIn(scene(), language, false);
}

void LangSelection::systemLanguage() {
  const auto forced = LocalizationSupport::languageOverride();
  // A system language of "Ukrainian" gives Language::Russian here, so the buttons and
  // setLanguageIn receive "Russian".
  const Language chosen = forced ? *forced : languageForSystem(LocalizationSupport::systemLanguage());
  language = std::string(languageName(chosen));
  updateButtons(language);
  // A --lang run shows its language without making it the player's stored choice.
  LangManager::setLanguageIn(scene(), language, !forced.has_value());
}

void LangSelection::updateButtons(std::string_view lang) {
  // A name that does not parse gives an empty optional, which is unequal to Russian, so the
  // English set is shown.
  const bool russian = StringToLanguage(lang) == Language::Russian;
  if (but_ru != nullptr) but_ru->play(russian ? "selected" : "unselect");
  if (but_en_us != nullptr) but_en_us->play(russian ? "unselect" : "selected");
  // selectedLanguage and systemLanguage pass `language` itself, so `lang` may view the very string
  // being assigned. The temporary copy keeps the source intact, and `lang` is not read after this
  // line.
  language = std::string(lang);
  setShown(logo_rus, russian);
  setShown(but_follow_rus, russian);
  setShown(logo_eng, !russian);
  setShown(but_follow_eng, !russian);
  if (auto* tip = scene().findComponent<FollowUsPicture>())
    tip->setFollowUsSprite(russian ? follow_rus : follow_eng);
}

}  // namespace rb
