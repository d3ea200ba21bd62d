#pragma once
// A 3D text shown in the language that is current when it starts; looked up once, never refreshed.
#include <string>

#include "platform/core/Component.h"

namespace rb {

class LangTextStart : public Component {
  RB_COMPONENT(LangTextStart)

 public:
  explicit LangTextStart(std::string id = {}) : text(std::move(id)) {}

  std::string text;  // the text id

  void start() override;
};

}  // namespace rb
