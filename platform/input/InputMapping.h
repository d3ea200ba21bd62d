#pragma once
// How devices map to the game's commands: the keyboard and gamepad tables and the touch phases
// of SDL's finger and mouse events. Kept as plain functions so the tables are tested directly.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/input/Input.h"

namespace rb {

enum class InputAction { None, Left, Right, Ability, Menu, Back, Up, Down };

// SDL key codes: Left/A and Right/D steer, Space the ability, M/P/Tab the menu, Escape and the
// Android back key the back key.
InputAction actionForKey(std::int32_t sdlKeycode);
// SDL game controller buttons: the pad steers, A/X the ability, Start/Y the menu, B/Back back.
InputAction actionForGamepadButton(int sdlControllerButton);
// The left stick's x (-1..1) past the dead zone holds left or right.
InputAction actionForStickX(float x);
inline constexpr float kStickDeadZone = 0.35f;

std::optional<InputButton> buttonOf(InputAction action);

// A key or gamepad button by the name scripts write ("escape", "p", "return", "space", "w",
// "up", "tab", "pad-start", "pad-a", "pad-b", ...), through the same tables as the devices;
// nullopt for a name that is neither.
std::optional<InputAction> actionForKeyName(std::string_view name);

// A device's key or button going down or up, as the Input service takes it.
void applyAction(Input& input, InputAction action, bool down, InputSource source);

// SDL event types to touch phases (finger down/motion/up, mouse button down/motion/up).
std::optional<TouchPhase> touchPhaseForEvent(std::uint32_t sdlEventType);

// An accelerometer reading in m/s² along the device's natural axes to the game's units of g
// (face up reads about (0, 0, -1)).
glm::vec3 accelerationFromSensor(const float metresPerSecond2[3]);

}  // namespace rb
