#pragma once
// The keys page of the options: each remappable command (steer left, steer right, the ability,
// the menu/pause) with its keys on a button. Tapping one opens a "press a key" prompt; the next
// key press becomes the command's only key, unless another command or the platform has it,
// which is refused with a message naming the holder. Escape (or the gamepad's back button)
// cancels the prompt; leaving the page cancels it too.
//
// Scene set-up: the four key buttons' captions and the message text (any may be missing).
#include <array>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "platform/input/KeyBindings.h"

namespace rb {

class DesktopPrefs;
class UiText;

class KeyBindingOptions : public Component, public SingleInstance<KeyBindingOptions> {
  RB_COMPONENT(KeyBindingOptions)

 public:
  // Left, right, ability, menu, as KeyBindings::kRemappable.
  std::array<UiText*, KeyBindings::kRemappable.size()> key_texts{};
  UiText* message = nullptr;

  KeyBindingOptions();

  // "left", "right", "ability" or "menu".
  void captureKey(std::string_view command);
  // The keys as they are bound now; no prompt or message.
  void show();
  // The text id naming a command ("keys_left", ...).
  static const char* commandTextId(InputAction action);

  void awake() override;
  void start() override;
  void update() override;
  void onDisable() override;

 private:
  KeyBindings* keys() const;
  void finish(const std::string& key);
  void stopWaiting();
  void say(const char* textId, std::string_view detail = {});

  std::optional<InputAction> waiting_;
};

}  // namespace rb
