#pragma once
// Which keyboard key gives which command. Keys go by the keyboard's own names ("Left", "A",
// "Space", "Keypad Enter"), compared without letter case. Four commands are the player's to
// remap (steer left, steer right, the ability, the menu/pause); the menu's focus keys, the
// confirm keys and the back key are fixed, so no remap can lock the player out of the menus,
// and a few keys (the platform's F3, F11, F12) are never given to a command.
//
// Capture: while a capture is open, the next key press is kept for it instead of reaching the
// game (the options page's "press a key" prompt). One engine-wide service.
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputAction.h"

namespace rb {

class KeyBindings {
 public:
  using KeyList = std::vector<std::string>;
  using Remap = std::map<InputAction, KeyList>;
  static constexpr std::array kRemappable{InputAction::Left, InputAction::Right, InputAction::Ability, InputAction::Menu};

  enum class Outcome { Bound, Unchanged, Taken, Reserved };
  struct Result {
    Outcome outcome;
    InputAction holder = InputAction::None;  // who has the key, for Taken
  };

  // The "keys" object of data/config/desktop.json. Throws std::runtime_error on a bad file.
  static KeyBindings load(const std::filesystem::path& configFile);
  static KeyBindings fromDefaults(Remap remappable, Remap fixed, KeyList reserved);
  KeyBindings() = default;

  // "left", "right", "ability", "menu" (and "up", "down", "back" for the fixed ones).
  static std::string_view actionName(InputAction action);
  static std::optional<InputAction> remappableNamed(std::string_view name);

  InputAction actionFor(std::string_view key) const;
  const KeyList& keysOf(InputAction remappable) const;
  // The keys of a command that are not the player's to remap (Up, Down, Back, Return's ability).
  const KeyList& fixedKeysOf(InputAction action) const;
  // The remappable commands' keys now, and as a new player has them.
  const Remap& remapped() const { return keys_; }
  const Remap& defaults() const { return defaults_; }

  // Gives `action` the one key `key`, refused when another command or the platform has it.
  Result rebind(InputAction action, std::string_view key);
  // Keys from a stored file; false (and nothing changed) when the set clashes with itself, the
  // fixed keys or the reserved ones.
  bool restore(const Remap& stored);
  void resetToDefaults() { keys_ = defaults_; }

  void beginCapture();
  void cancelCapture();
  bool capturing() const { return capturing_; }
  // A key press while capturing: kept (true) and the capture ends.
  bool offerToCapture(std::string_view key);
  // The key captured since the last call.
  std::optional<std::string> takeCaptured();

 private:
  InputAction holderOf(std::string_view key, InputAction except) const;
  bool reserved(std::string_view key) const;

  Remap keys_;
  Remap defaults_;
  Remap fixed_;
  KeyList reserved_;
  bool capturing_ = false;
  std::optional<std::string> captured_;
};

}  // namespace rb
