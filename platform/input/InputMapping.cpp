/*
 * Translates what SDL and scripts report into the game's own actions, buttons, touch phases and
 * units. A keyboard key is first turned into SDL's name for it, and that name is looked up in the
 * player's bindings, while gamepad buttons go through a fixed table. Names written in scripts end
 * in the same two lookups, so a scripted key follows a remap just as a real one does. The
 * resulting action reaches the Input service through applyAction. Nothing here keeps state between
 * calls.
 */
#include "platform/input/InputMapping.h"

#include <SDL2/SDL.h>

#include <utility>

namespace rb {

std::string keyName(std::int32_t key) { return SDL_GetKeyName(static_cast<SDL_Keycode>(key)); }

// SDL gives an empty name for a key it cannot name; such a key maps to None without a lookup.
InputAction actionForKey(const KeyBindings& bindings, std::int32_t key) {
  const std::string name = keyName(key);
  return name.empty() ? InputAction::None : bindings.actionFor(name);
}

InputAction actionForGamepadButton(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return InputAction::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return InputAction::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return InputAction::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return InputAction::Down;
    case SDL_CONTROLLER_BUTTON_A:
    case SDL_CONTROLLER_BUTTON_X: return InputAction::Ability;
    case SDL_CONTROLLER_BUTTON_START:
    case SDL_CONTROLLER_BUTTON_Y: return InputAction::Menu;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK: return InputAction::Back;
    default: return InputAction::None;
  }
}

// Back and None have no held button and give nullopt, so applyAction has to deal with Back before
// it asks here.
std::optional<InputButton> buttonOf(InputAction action) {
  switch (action) {
    case InputAction::Left: return InputButton::Left;
    case InputAction::Right: return InputButton::Right;
    case InputAction::Ability: return InputButton::Ability;
    case InputAction::Menu: return InputButton::Menu;
    case InputAction::Up: return InputButton::Up;
    case InputAction::Down: return InputButton::Down;
    default: return std::nullopt;
  }
}

std::optional<std::string> keyNamedInScript(std::string_view name) {
  static constexpr std::pair<std::string_view, SDL_Keycode> kKeys[] = {
      {"escape", SDLK_ESCAPE}, {"android-back", SDLK_AC_BACK}, {"return", SDLK_RETURN}, {"enter", SDLK_RETURN},
      {"keypad-enter", SDLK_KP_ENTER}, {"space", SDLK_SPACE}, {"tab", SDLK_TAB}, {"left", SDLK_LEFT},
      {"right", SDLK_RIGHT}, {"up", SDLK_UP}, {"down", SDLK_DOWN}, {"backspace", SDLK_BACKSPACE},
      {"f3", SDLK_F3}, {"f11", SDLK_F11}, {"f12", SDLK_F12}};
  for (const auto& [scriptName, key] : kKeys)
    if (scriptName == name) return keyName(key);
  // SDL's key code for a lower-case letter or a digit is its ASCII value, so "p" becomes code 112
  // and comes back as "P". A capital letter in the script matches nothing.
  const bool letterOrDigit = name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9'));
  if (letterOrDigit) return keyName(static_cast<SDL_Keycode>(name[0]));
  return std::nullopt;
}

std::optional<InputAction> actionForPadName(std::string_view name) {
  static constexpr std::pair<std::string_view, SDL_GameControllerButton> kPad[] = {
      {"pad-a", SDL_CONTROLLER_BUTTON_A}, {"pad-b", SDL_CONTROLLER_BUTTON_B}, {"pad-x", SDL_CONTROLLER_BUTTON_X},
      {"pad-y", SDL_CONTROLLER_BUTTON_Y}, {"pad-start", SDL_CONTROLLER_BUTTON_START},
      {"pad-back", SDL_CONTROLLER_BUTTON_BACK}, {"pad-left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
      {"pad-right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT}, {"pad-up", SDL_CONTROLLER_BUTTON_DPAD_UP},
      {"pad-down", SDL_CONTROLLER_BUTTON_DPAD_DOWN}};
  for (const auto& [padName, button] : kPad)
    if (padName == name) return actionForGamepadButton(button);
  return std::nullopt;
}

// nullopt means the name is unknown; a known key that no command uses gives InputAction::None
// instead.
std::optional<InputAction> actionForKeyName(const KeyBindings& bindings, std::string_view name) {
  if (auto key = keyNamedInScript(name)) return bindings.actionFor(*key);
  return actionForPadName(name);
}

void applyAction(Input& input, InputAction action, bool down, InputSource source) {
  // Back is a single pending event, not a held state, so its key going up is ignored.
  if (action == InputAction::Back) {
    if (down) input.pressBack();
    return;
  }
  if (auto button = buttonOf(action)) {
    if (down) input.press(*button, source);
    else input.release(*button, source);
  }
}

std::optional<TouchPhase> touchPhaseForEvent(std::uint32_t type) {
  switch (type) {
    case SDL_FINGERDOWN:
    case SDL_MOUSEBUTTONDOWN: return TouchPhase::Began;
    case SDL_FINGERMOTION:
    case SDL_MOUSEMOTION: return TouchPhase::Moved;
    case SDL_FINGERUP:
    case SDL_MOUSEBUTTONUP: return TouchPhase::Ended;
    default: return std::nullopt;
  }
}

glm::vec3 accelerationFromSensor(const float v[3]) {
  // Android-style sensors read +9.8 on z lying face up; the game's convention is the opposite.
  constexpr float kG = 9.80665f;
  // Dividing by kG turns m/s² into g: a reading of (0, 0, 9.80665) becomes (0, 0, -1), and about
  // 4.9 on x becomes -0.5.
  return {-v[0] / kG, -v[1] / kG, -v[2] / kG};
}

}  // namespace rb
