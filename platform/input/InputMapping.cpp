#include "platform/input/InputMapping.h"

#include <SDL2/SDL.h>

#include <utility>

namespace rb {

InputAction actionForKey(std::int32_t key) {
  switch (key) {
    case SDLK_LEFT:
    case SDLK_a: return InputAction::Left;
    case SDLK_RIGHT:
    case SDLK_d: return InputAction::Right;
    case SDLK_UP:
    case SDLK_w: return InputAction::Up;
    case SDLK_DOWN:
    case SDLK_s: return InputAction::Down;
    case SDLK_SPACE:
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return InputAction::Ability;
    case SDLK_m:
    case SDLK_p:
    case SDLK_TAB: return InputAction::Menu;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return InputAction::Back;
    default: return InputAction::None;
  }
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

InputAction actionForStickX(float x) {
  if (x <= -kStickDeadZone) return InputAction::Left;
  if (x >= kStickDeadZone) return InputAction::Right;
  return InputAction::None;
}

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

std::optional<InputAction> actionForKeyName(std::string_view name) {
  static constexpr std::pair<std::string_view, SDL_Keycode> kKeys[] = {
      {"escape", SDLK_ESCAPE}, {"android-back", SDLK_AC_BACK}, {"return", SDLK_RETURN}, {"enter", SDLK_RETURN},
      {"keypad-enter", SDLK_KP_ENTER}, {"space", SDLK_SPACE}, {"tab", SDLK_TAB}, {"left", SDLK_LEFT},
      {"right", SDLK_RIGHT}, {"up", SDLK_UP}, {"down", SDLK_DOWN}, {"a", SDLK_a}, {"d", SDLK_d},
      {"w", SDLK_w}, {"s", SDLK_s}, {"m", SDLK_m}, {"p", SDLK_p}};
  static constexpr std::pair<std::string_view, SDL_GameControllerButton> kPad[] = {
      {"pad-a", SDL_CONTROLLER_BUTTON_A}, {"pad-b", SDL_CONTROLLER_BUTTON_B}, {"pad-x", SDL_CONTROLLER_BUTTON_X},
      {"pad-y", SDL_CONTROLLER_BUTTON_Y}, {"pad-start", SDL_CONTROLLER_BUTTON_START},
      {"pad-back", SDL_CONTROLLER_BUTTON_BACK}, {"pad-left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
      {"pad-right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT}, {"pad-up", SDL_CONTROLLER_BUTTON_DPAD_UP},
      {"pad-down", SDL_CONTROLLER_BUTTON_DPAD_DOWN}};
  for (const auto& [keyName, key] : kKeys)
    if (keyName == name) return actionForKey(key);
  for (const auto& [padName, button] : kPad)
    if (padName == name) return actionForGamepadButton(button);
  return std::nullopt;
}

void applyAction(Input& input, InputAction action, bool down, InputSource source) {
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
  return {-v[0] / kG, -v[1] / kG, -v[2] / kG};
}

}  // namespace rb
