// The device tables: keys and gamepad buttons to commands, SDL's event types to touch phases,
// the accelerometer's units.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/core/DataRoot.h"
#include "platform/input/InputMapping.h"

namespace rb {
namespace {

// Reads the real configuration file, so the tables below check the file and the code together.
// Changing a default key in desktop.json means changing these tables too.
KeyBindings shippedKeys() { return KeyBindings::load(dataFile("config/desktop.json")); }

TEST(InputMapping, KeysSteerTriggerAndGoBack) {
  const KeyBindings keys = shippedKeys();
  // Several keys may give the same action, as the left arrow and A both steer left. F3 stands for
  // a key that is bound to nothing, which gives None and is no error.
  const std::pair<SDL_Keycode, InputAction> table[] = {
      {SDLK_LEFT, InputAction::Left},     {SDLK_a, InputAction::Left},      {SDLK_RIGHT, InputAction::Right},
      {SDLK_d, InputAction::Right},       {SDLK_SPACE, InputAction::Ability}, {SDLK_ESCAPE, InputAction::Back},
      {SDLK_AC_BACK, InputAction::Back},  {SDLK_m, InputAction::Menu},      {SDLK_p, InputAction::Menu},
      {SDLK_w, InputAction::Up},          {SDLK_F3, InputAction::None},     {SDLK_RETURN, InputAction::Ability},
      {SDLK_UP, InputAction::Up},         {SDLK_DOWN, InputAction::Down},   {SDLK_s, InputAction::Down},
  };
  for (const auto& [key, action] : table) EXPECT_EQ(actionForKey(keys, key), action) << SDL_GetKeyName(key);
}

// Scripts name keys and gamepad buttons; the names go through the same tables as the devices.
TEST(InputMapping, KeyNamesOfScripts) {
  const KeyBindings keys = shippedKeys();
  // Three results are kept apart: a bound key gives its action, a known but unbound key such as f3
  // or j gives None, and a name that is no key, such as jj or the empty one, gives nullopt. Case
  // counts: "escape" is known and "Escape" is not. Names with the prefix pad- mean gamepad
  // buttons.
  const std::pair<const char*, std::optional<InputAction>> table[] = {
      {"escape", InputAction::Back},    {"p", InputAction::Menu},         {"tab", InputAction::Menu},
      {"return", InputAction::Ability}, {"space", InputAction::Ability},  {"w", InputAction::Up},
      {"down", InputAction::Down},      {"a", InputAction::Left},         {"pad-start", InputAction::Menu},
      {"pad-a", InputAction::Ability},  {"pad-b", InputAction::Back},     {"pad-up", InputAction::Up},
      {"f3", InputAction::None},        {"j", InputAction::None},         {"Escape", std::nullopt},
      {"", std::nullopt},               {"jj", std::nullopt},
  };
  for (const auto& [name, action] : table) EXPECT_EQ(actionForKeyName(keys, name), action) << name;
}

TEST(InputMapping, AppliedActionsReachTheInputService) {
  Input input;
  applyAction(input, InputAction::Back, true, InputSource::Keyboard);
  applyAction(input, InputAction::Menu, true, InputSource::Gamepad);
  // Actions applied between frames become readable only when beginFrame runs, so each check
  // follows one.
  input.beginFrame(1280, 720);
  EXPECT_TRUE(input.backPressed());
  EXPECT_TRUE(input.pressed(InputButton::Menu));
  // The release names the same source as the press, because a button stays held while a source
  // that pressed it has not let go.
  applyAction(input, InputAction::Menu, false, InputSource::Gamepad);
  applyAction(input, InputAction::Back, false, InputSource::Keyboard);  // the back key has no release
  input.beginFrame(1280, 720);
  // Back is a signal for one frame and not a held button, so it ends by itself whether or not a
  // release arrives.
  EXPECT_FALSE(input.backPressed());
  EXPECT_TRUE(input.released(InputButton::Menu));
  EXPECT_FALSE(input.held(InputButton::Menu));
}

TEST(InputMapping, GamepadButtonsAndStick) {
  // Unlike the keys, these buttons need no bindings object: the mapping is fixed in the code.
  // GUIDE stands for a button without an action.
  const std::pair<SDL_GameControllerButton, InputAction> table[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, InputAction::Left}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, InputAction::Right},
      {SDL_CONTROLLER_BUTTON_A, InputAction::Ability},      {SDL_CONTROLLER_BUTTON_X, InputAction::Ability},
      {SDL_CONTROLLER_BUTTON_START, InputAction::Menu},     {SDL_CONTROLLER_BUTTON_B, InputAction::Back},
      {SDL_CONTROLLER_BUTTON_BACK, InputAction::Back},      {SDL_CONTROLLER_BUTTON_DPAD_UP, InputAction::Up},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, InputAction::Down}, {SDL_CONTROLLER_BUTTON_GUIDE, InputAction::None},
  };
  for (const auto& [button, action] : table) EXPECT_EQ(actionForGamepadButton(button), action) << button;
  // Back has no button to hold; it reaches the service by its own route, read with backPressed.
  // Code that turns actions into buttons must handle the empty result.
  EXPECT_EQ(buttonOf(InputAction::Back), std::nullopt);
  EXPECT_EQ(buttonOf(InputAction::Menu), InputButton::Menu);
}

TEST(InputMapping, EventTypesGiveTouchPhases) {
  EXPECT_EQ(touchPhaseForEvent(SDL_FINGERDOWN), TouchPhase::Began);
  EXPECT_EQ(touchPhaseForEvent(SDL_FINGERMOTION), TouchPhase::Moved);
  EXPECT_EQ(touchPhaseForEvent(SDL_FINGERUP), TouchPhase::Ended);
  // Mouse buttons give the same phases as fingers, so a desktop click can go through the touch
  // code.
  EXPECT_EQ(touchPhaseForEvent(SDL_MOUSEBUTTONDOWN), TouchPhase::Began);
  EXPECT_EQ(touchPhaseForEvent(SDL_MOUSEBUTTONUP), TouchPhase::Ended);
  // An event that is no touch gives an empty result instead of a default phase.
  EXPECT_EQ(touchPhaseForEvent(SDL_KEYDOWN), std::nullopt);
}

TEST(InputMapping, AccelerometerReadsInUnitsOfGFaceUpDown) {
  // The sensor gives metres per second squared and reads plus one g on z when lying face up. The
  // result is divided by 9.80665 and its sign turned, so 9.80665 becomes -1.
  const float faceUp[3] = {0.0f, 0.0f, 9.80665f};
  const glm::vec3 g = accelerationFromSensor(faceUp);
  EXPECT_NEAR(g.x, 0.0f, 1e-6f);
  EXPECT_NEAR(g.z, -1.0f, 1e-6f);
  // On x, 2.4516625 / 9.80665 = 0.25, and the turned sign makes it -0.25. Only x is checked here.
  const float tiltedLeft[3] = {2.4516625f, 0.0f, 9.5f};  // the x the tilt steering reads as full left
  EXPECT_NEAR(accelerationFromSensor(tiltedLeft).x, -0.25f, 1e-5f);
}

}  // namespace
}  // namespace rb
