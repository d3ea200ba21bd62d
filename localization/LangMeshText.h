#pragma once
// A 3D text looked up when the component starts and on SetText. A language switch does not refresh
// it: it keeps the language that was current when it started.
#include <string>

#include "platform/core/Component.h"

namespace rb {

class LangMeshText : public Component {
  RB_COMPONENT(LangMeshText)

 public:
  explicit LangMeshText(std::string id = {});

  std::string text;  // the text id

  // Shows the text of `text` in the current language (empty when the id is missing).
  void SetText();
  // Replaces the id, then SetText.
  void updateString(std::string_view id);

  void start() override;
};

}  // namespace rb
