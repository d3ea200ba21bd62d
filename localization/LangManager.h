#pragma once
// Switches the language of the running game and refreshes every text on screen.
//
// setLanguage(language, isChanged): stop following the system language; make `language` current
// (during a --lang run the game's own switches, isChanged false, keep the run's language);
// reload the strings only when the language changed or nothing is loaded; store the choice when
// isChanged; then refresh every LangText and LangTextHidden of the scene, every UI text that
// still shows exactly the text of its id (the scene-start pass and showTextId remember the id;
// a text composed from it is left to its owner), the cloud panel's texts and the status bar's
// level line. 3D texts keep the language they started with.
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class Scene;
class UiText;

class LangManager : public Component, public SingleInstance<LangManager> {
  RB_COMPONENT(LangManager)

 public:
  LangManager();

  void setLanguage(std::string_view language, bool isChanged);
  // The same switch for any scene, with or without a LangManager; false when the language name
  // is not one of ours or its strings could not be loaded.
  static bool setLanguageIn(Scene& scene, std::string_view language, bool isChanged);
  void awake() override;

 private:
  static std::vector<UiText*> textsShowingTheirId(Scene& scene);
};

}  // namespace rb
