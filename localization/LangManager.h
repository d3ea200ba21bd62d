#pragma once
// Switches the language of the running game and refreshes every text on screen.
//
// setLanguage(language, isChanged): stop following the system language; make `language` current;
// reload the strings only when the language changed or nothing is loaded; store the choice when
// isChanged; then refresh every LangText and LangTextHidden of the scene, every UI text that
// shows a looked-up id (the scene-start pass and showTextId remember it), the cloud panel's
// texts and the status bar's level line. 3D texts keep the language they started with.
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class Scene;

class LangManager : public Component, public SingleInstance<LangManager> {
  RB_COMPONENT(LangManager)

 public:
  LangManager();

  void setLanguage(std::string_view language, bool isChanged);
  // The same switch for any scene, with or without a LangManager; false when the language name
  // is not one of ours or its strings could not be loaded.
  static bool setLanguageIn(Scene& scene, std::string_view language, bool isChanged);
  // Re-reads every localized UI text of the scene in the current language.
  static void refreshTexts(Scene& scene);

  void awake() override;
};

}  // namespace rb
