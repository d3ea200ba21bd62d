#include "platform/input/InputMapping.h"

#include <SDL2/SDL.h>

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
