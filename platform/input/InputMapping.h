#pragma once
// How devices map to the game's commands: the keyboard and gamepad tables and the touch phases
// of SDL's finger and mouse events. Kept as plain functions so the tables are tested directly.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/input/Input.h"
#include "platform/input/InputAction.h"
#include "platform/input/KeyBindings.h"

namespace rb {

// The keyboard's name of an SDL key code ("Left", "A", "Keypad Enter"): what bindings hold.
std::string keyName(std::int32_t sdlKeycode);
// SDL key codes through the player's bindings (by default Left/A and Right/D steer, Space the
// ability, P/M/Tab the menu, Escape and the Android back key the back key).
InputAction actionForKey(const KeyBindings& bindings, std::int32_t sdlKeycode);
// SDL game controller buttons: the pad steers, A/X the ability, Start/Y the menu, B/Back back.
InputAction actionForGamepadButton(int sdlControllerButton);

std::optional<InputButton> buttonOf(InputAction action);

// The key a script names ("escape", "p", "return", "space", "keypad-enter", any single letter
// or digit) by the keyboard's name for it; nullopt for a name that is no key.
std::optional<std::string> keyNamedInScript(std::string_view name);
// A gamepad button a script names ("pad-start", "pad-a", "pad-b", ...).
std::optional<InputAction> actionForPadName(std::string_view name);
// A key (through the bindings) or a gamepad button by the name scripts write; nullopt for a
// name that is neither.
std::optional<InputAction> actionForKeyName(const KeyBindings& bindings, std::string_view name);

// A device's key or button going down or up, as the Input service takes it.
void applyAction(Input& input, InputAction action, bool down, InputSource source);

// SDL event types to touch phases (finger down/motion/up, mouse button down/motion/up).
std::optional<TouchPhase> touchPhaseForEvent(std::uint32_t sdlEventType);

// An accelerometer reading in m/s² along the device's natural axes to the game's units of g
// (face up reads about (0, 0, -1)).
glm::vec3 accelerationFromSensor(const float metresPerSecond2[3]);

}  // namespace rb
