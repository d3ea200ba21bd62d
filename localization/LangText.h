#pragma once
// A UI text shown in the current language. It looks its id up on SetText only (a language switch
// calls it); until then the text shows what the scene-start pass put there.
#include <string>

#include "platform/core/Component.h"

namespace rb {

class LangText : public Component {
  RB_COMPONENT(LangText)

 public:
  explicit LangText(std::string id = {});

  std::string text;  // the text id

  // Shows the text of `text` in the current language (empty when the id is missing).
  void SetText();
  // Replaces the id, then SetText.
  void updateString(std::string_view id);
};

}  // namespace rb
