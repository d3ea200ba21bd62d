#pragma once
// The race's line of keys (shown until a touch screen is used) names the keys the player has
// bound: its text in the strings file holds placeholders, each filled with the first key of its
// command: {1} steer left, {2} steer right, {3} the ability, {4} the back key, {5} the menu
// (digits, so a Russian text holds no Latin letters). A language switch puts the raw text back;
// the next frame fills it again.
//
// Scene set-up: on the object of the UI text.
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace rb {

class KeyBindings;

class KeyHint : public Component {
  RB_COMPONENT(KeyHint)

 public:
  // The text with its placeholders filled (a placeholder of no command stays as it is).
  static std::string withKeys(std::string_view text, const KeyBindings& keys);

  void update() override;
};

}  // namespace rb
