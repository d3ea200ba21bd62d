#pragma once
// A UI text shown in the current language, looked up when the component starts (also on objects
// that start hidden) and on SetText.
#include <string>

#include "platform/core/Component.h"

namespace rb {

class LangTextHidden : public Component {
  RB_COMPONENT(LangTextHidden)

 public:
  explicit LangTextHidden(std::string id = {});

  std::string text;  // the text id

  // Shows the text of `text` in the current language (empty when the id is missing).
  void SetText();
  // Replaces the id, then SetText.
  void updateString(std::string_view id);

  void start() override;
};

}  // namespace rb
