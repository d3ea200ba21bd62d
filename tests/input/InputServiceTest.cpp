// The Input service: how presses from several sources, touches and tilt become one command per
// frame; and SDL events reaching it through SdlInput.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/core/DataRoot.h"
#include "platform/input/SdlInput.h"

namespace rb {
namespace {

// A button is held as long as at least one source holds it. The press edge comes with the first
// source and the release edge with the last one, so changing from key to touch midway gives no
// extra edges.
TEST(InputService, PressesAreHeldUntilEverySourceLetsGo) {
  Input in;
  in.press(InputButton::Left, InputSource::Keyboard);
  in.beginFrame(1280, 720);
  EXPECT_TRUE(in.held(InputButton::Left));
  EXPECT_TRUE(in.pressed(InputButton::Left));
  in.press(InputButton::Left, InputSource::Touch);  // a second source: no new press
  in.beginFrame(1280, 720);
  EXPECT_TRUE(in.held(InputButton::Left));
  EXPECT_FALSE(in.pressed(InputButton::Left));
  in.release(InputButton::Left, InputSource::Keyboard);
  in.beginFrame(1280, 720);
  EXPECT_TRUE(in.held(InputButton::Left)) << "the touch still holds it";
  EXPECT_FALSE(in.released(InputButton::Left));
  in.release(InputButton::Left, InputSource::Touch);
  // The repeated release must leave no trace: the checks below still expect one ordinary release
  // edge.
  in.release(InputButton::Left, InputSource::Touch);  // a second release changes nothing
  in.beginFrame(1280, 720);
  EXPECT_FALSE(in.held(InputButton::Left));
  EXPECT_TRUE(in.released(InputButton::Left));
  in.beginFrame(1280, 720);
  EXPECT_FALSE(in.released(InputButton::Left)) << "an edge lasts one frame";
}

TEST(InputService, AQuickTapBetweenFramesIsStillSeen) {
  Input in;
  // Press and release both arrive before the frame begins. Both edges are reported in that frame
  // while held is already false, so code that looks only at held would miss such a tap.
  in.press(InputButton::Ability, InputSource::Script);
  in.release(InputButton::Ability, InputSource::Script);
  in.pressBack();
  in.beginFrame(1280, 720);
  EXPECT_TRUE(in.pressed(InputButton::Ability));
  EXPECT_TRUE(in.released(InputButton::Ability));
  EXPECT_FALSE(in.held(InputButton::Ability));
  EXPECT_TRUE(in.backPressed());
  in.beginFrame(1280, 720);
  EXPECT_FALSE(in.backPressed());
}

// The order of precedence, strongest first, is script, sensor, stick, key. The left key stays
// pressed for the whole test, so each later step shows a stronger source winning over it.
TEST(InputService, TiltComesFromTheSensorElseKeysOrStickAndScriptsOverride) {
  Input in;
  in.beginFrame(1280, 720);
  EXPECT_EQ(in.acceleration(), glm::vec3(0.0f, 0.0f, -1.0f)) << "lying face up";
  in.press(InputButton::Left, InputSource::Keyboard);
  in.beginFrame(1280, 720);
  EXPECT_FLOAT_EQ(in.acceleration().x, -Input::kKeyTilt);
  // Tilting turns the vector and does not lengthen it: the total stays 1 g, as with a real device
  // at rest.
  EXPECT_NEAR(glm::length(in.acceleration()), 1.0f, 1e-5f);
  in.setTiltAxis(InputSource::GamepadStick, 0.5f);  // a stick half right wins over the key
  in.beginFrame(1280, 720);
  // The stick's 0.5 is a share of the full key tilt, and it is positive although the left key is
  // still down.
  EXPECT_FLOAT_EQ(in.acceleration().x, 0.5f * Input::kKeyTilt);
  in.setSensorAcceleration({0.1f, 0.2f, -0.97f});
  in.beginFrame(1280, 720);
  EXPECT_FLOAT_EQ(in.acceleration().x, 0.1f) << "a real accelerometer replaces the keys";
  in.setScriptTilt(-0.25f);
  in.beginFrame(1280, 720);
  EXPECT_FLOAT_EQ(in.acceleration().x, -0.25f);
  // The script replaces only x; y still comes from the sensor.
  EXPECT_FLOAT_EQ(in.acceleration().y, 0.2f);
  // An empty value ends the override, and the sensor's 0.1 shows through again.
  in.setScriptTilt(std::nullopt);
  in.beginFrame(1280, 720);
  EXPECT_FLOAT_EQ(in.acceleration().x, 0.1f);
}

TEST(InputService, TouchPhasesEachGetAFrame) {
  Input in;
  // Every call steps one frame and returns the phases seen in it, so the number and order of calls
  // are part of the test.
  auto phases = [&] {
    in.beginFrame(1000, 500);
    std::vector<TouchPhase> out;
    for (const Touch& t : in.touches()) out.push_back(t.phase);
    return out;
  };
  in.touchDown(7, {500, 250});
  EXPECT_EQ(phases(), std::vector<TouchPhase>{TouchPhase::Began});
  // The position is divided by the screen size: 500 / 1000 and 250 / 500 both give 0.5.
  EXPECT_EQ(in.touches()[0].normalized, glm::vec2(0.5f, 0.5f));
  EXPECT_EQ(phases(), std::vector<TouchPhase>{TouchPhase::Stationary});
  in.touchMove(7, {600, 250});
  EXPECT_EQ(phases(), std::vector<TouchPhase>{TouchPhase::Moved});
  EXPECT_EQ(in.touches()[0].position, glm::vec2(600, 250));
  // The finger also moved 10 pixels on its way up, yet the frame reports Ended alone. The touch is
  // listed for that frame and gone in the next.
  in.touchUp(7, {610, 250});
  EXPECT_EQ(phases(), std::vector<TouchPhase>{TouchPhase::Ended});
  EXPECT_TRUE(phases().empty());
  // Down and up between two frames: Began, then Ended on the next frame.
  in.touchDown(8, {10, 10});
  in.touchUp(8, {10, 10});
  EXPECT_EQ(phases(), std::vector<TouchPhase>{TouchPhase::Began});
  EXPECT_EQ(phases(), std::vector<TouchPhase>{TouchPhase::Ended});
  in.touchDown(9, {10, 10});
  in.touchCancel(9);
  // The result is not needed: this call steps over the Began frame, so that the next one shows
  // Canceled.
  phases();
  EXPECT_EQ(phases(), std::vector<TouchPhase>{TouchPhase::Canceled});
}

KeyBindings shippedKeys() { return KeyBindings::load(dataFile("config/desktop.json")); }

// The event is zeroed first, so its repeat count is 0 and a key-down counts as a real press.
SDL_Event keyEvent(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  return e;
}

TEST(InputService, SdlEventsReachTheServiceWithoutDoubleTouches) {
  KeyBindings keys = shippedKeys();
  SdlInput devices(keys);
  Input in;
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_d;
  devices.handle(e, in, 1280, 720);
  e.key.repeat = 1;  // auto-repeat is no new press
  devices.handle(e, in, 1280, 720);
  in.beginFrame(1280, 720);
  EXPECT_TRUE(in.pressed(InputButton::Right));
  e.type = SDL_KEYUP;
  e.key.repeat = 0;
  devices.handle(e, in, 1280, 720);

  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 3;
  // SDL gives finger positions as fractions of the window: 0.25 * 1280 = 320 and 0.5 * 720 = 360,
  // the pixel position expected below.
  finger.tfinger.x = 0.25f;
  finger.tfinger.y = 0.5f;
  devices.handle(finger, in, 1280, 720);
  // The mouse event SDL makes from that touch is dropped; a real mouse click is a touch.
  SDL_Event mouse{};
  mouse.type = SDL_MOUSEBUTTONDOWN;
  // This id marks a mouse event that SDL made from a touch. It has the same position as the
  // finger, so the number of touches is what shows that it was dropped.
  mouse.button.which = SDL_TOUCH_MOUSEID;
  mouse.button.button = SDL_BUTTON_LEFT;
  mouse.button.x = 320;
  mouse.button.y = 360;
  devices.handle(mouse, in, 1280, 720);
  in.beginFrame(1280, 720);
  EXPECT_FALSE(in.held(InputButton::Right));
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].position, glm::vec2(320, 360));
  // With an ordinary mouse id the same event counts as a touch of its own.
  mouse.button.which = 0;
  devices.handle(mouse, in, 1280, 720);
  in.beginFrame(1280, 720);
  ASSERT_EQ(in.touches().size(), 2u);
  // The mouse's touch has the id -1 and comes first although the finger went down earlier, so the
  // list is not in order of arrival.
  EXPECT_EQ(in.touches()[0].fingerId, -1);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
}

// A remapped key steers; while a prompt waits, the next key press goes to it and not to the
// game, and the gamepad's back button cancels it.
TEST(InputService, SdlKeysGoThroughTheBindingsAndThePrompt) {
  KeyBindings keys = shippedKeys();
  SdlInput devices(keys);
  Input in;
  // The rebinding happens after SdlInput was built and still takes effect, so the device code
  // reads the bindings at each event. The KeyBindings object must therefore outlive it. The arrow
  // key that used to steer left no longer does.
  ASSERT_EQ(keys.rebind(InputAction::Left, "J").outcome, KeyBindings::Outcome::Bound);
  devices.handle(keyEvent(SDL_KEYDOWN, SDLK_LEFT), in, 1280, 720);
  in.beginFrame(1280, 720);
  EXPECT_FALSE(in.held(InputButton::Left));
  devices.handle(keyEvent(SDL_KEYUP, SDLK_LEFT), in, 1280, 720);
  devices.handle(keyEvent(SDL_KEYDOWN, SDLK_j), in, 1280, 720);
  in.beginFrame(1280, 720);
  EXPECT_TRUE(in.held(InputButton::Left));
  devices.handle(keyEvent(SDL_KEYUP, SDLK_j), in, 1280, 720);

  keys.beginCapture();
  devices.handle(keyEvent(SDL_KEYDOWN, SDLK_ESCAPE), in, 1280, 720);
  in.beginFrame(1280, 720);
  EXPECT_FALSE(in.backPressed());  // the prompt took it
  // The prompt hands out the name with a capital, unlike the lower-case names scripts use.
  EXPECT_EQ(keys.takeCaptured(), "Escape");

  // Button A is swallowed while the prompt waits: it neither fires the ability nor ends the
  // prompt. Button B ends it with the same answer as the Escape key, and the game sees no back
  // press.
  keys.beginCapture();
  SDL_Event pad{};
  pad.type = SDL_CONTROLLERBUTTONDOWN;
  pad.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  devices.handle(pad, in, 1280, 720);
  in.beginFrame(1280, 720);
  EXPECT_FALSE(in.pressed(InputButton::Ability));
  EXPECT_TRUE(keys.capturing());
  pad.cbutton.button = SDL_CONTROLLER_BUTTON_B;
  devices.handle(pad, in, 1280, 720);
  in.beginFrame(1280, 720);
  EXPECT_FALSE(in.backPressed());
  EXPECT_EQ(keys.takeCaptured(), "Escape");
}

// The stick's axis events go through the player's tuning.
TEST(InputService, SdlStickThroughTheDeadZone) {
  KeyBindings keys = shippedKeys();
  SdlInput devices(keys);
  Input in;
  // The first value is the dead zone, half of the full travel here.
  in.setStickTuning({0.5f, 1.0f, 0.0f});
  SDL_Event axis{};
  axis.type = SDL_CONTROLLERAXISMOTION;
  axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
  // 13107 / 32767 is about 0.4, which lies inside the dead zone of 0.5, so there is neither a held
  // button nor any tilt.
  axis.caxis.value = 13107;  // 0.4 of full travel
  devices.handle(axis, in, 1280, 720);
  in.beginFrame(1280, 720);
  EXPECT_FALSE(in.held(InputButton::Right));
  EXPECT_FLOAT_EQ(in.acceleration().x, 0.0f);
  // Full travel to the left lies outside the dead zone. It holds the Left button and also gives
  // the whole key tilt, so one axis event feeds both the button and the tilt.
  axis.caxis.value = -32767;
  devices.handle(axis, in, 1280, 720);
  in.beginFrame(1280, 720);
  EXPECT_TRUE(in.held(InputButton::Left));
  EXPECT_FLOAT_EQ(in.acceleration().x, -Input::kKeyTilt);
}

}  // namespace
}  // namespace rb
