#pragma once
// The two language buttons of the options pages and the pictures that depend on the language.
//
// At menu start the menu calls systemLanguage() while the player has never started the
// training course (Russian for a Russian, Ukrainian or Belarusian device, English otherwise;
// the choice is stored) and selectedLanguage() afterwards (the stored choice). A button calls
// changeLanguage. The selected button plays "selected", the other "unselect"; with Russian the
// Russian logo and follow-us button are shown and the English ones hidden, otherwise the reverse.
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace rb {

class Animator;
class GameObject;

class LangSelection : public Component {
  RB_COMPONENT(LangSelection)

 public:
  LangSelection();

  Animator* but_en_us = nullptr;
  Animator* but_ru = nullptr;
  GameObject* logo_eng = nullptr;
  GameObject* logo_rus = nullptr;
  GameObject* but_follow_eng = nullptr;
  GameObject* but_follow_rus = nullptr;
  std::string follow_eng = "follow_eng";  // the loading page's follow-us tip pictures
  std::string follow_rus = "follow_rus";
  std::string language = "English";       // the selected language

  // The menu's start: systemLanguage() while the training course was never started (plain
  // record 0 "first" is "0"), selectedLanguage() afterwards.
  void menuStart();
  void changeLanguage(std::string_view lang);
  void selectedLanguage();
  void systemLanguage();
  void updateButtons(std::string_view lang);
};

}  // namespace rb
