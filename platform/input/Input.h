#pragma once
// The one place game code reads the player's input from. Every device (keyboard, gamepad,
// touch screen and mouse, accelerometer) and every script (the console's press, release, key,
// tilt) writes into this service between frames; at the start of each frame it is reduced to
// one small InputCommand that stays fixed for the whole frame:
//
//   held(b)      the race button b (left, right, ability, menu) is held by any source
//   pressed(b)   b went down since the last frame (a press and release between two frames
//                counts as pressed and released in the same frame)
//   released(b)  b went up since the last frame
//   backPressed  the back key (Escape, a gamepad's B or Back, the console's "key back")
//   acceleration the device's acceleration in g, lying face up about (0, 0, -1); without an
//                accelerometer the left/right keys or the gamepad stick tilt it along x
//                (x = -0.3 is full left, +0.3 full right); "tilt X" overrides x. The stick
//                and the accelerometer's x each go through the player's AxisTuning (dead
//                zone, sensitivity, centre); the stick past its dead zone also holds left or
//                right
//   touches      the current touches with their phase, finger id and screen position
//
// The steering components read held/pressed/released for the race buttons; the race buttons'
// on-screen sprites are hit by touches, which they cast from touches(). One engine-wide service.
#include <array>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/input/AxisTuning.h"

namespace rb {

// Up and Down only move the focus of menus (UiNavigation); Left and Right also steer.
enum class InputButton { Left, Right, Ability, Menu, Up, Down };
inline constexpr int kInputButtonCount = 6;

// Who holds a button: a button is held while any source holds it.
enum class InputSource { Keyboard, Gamepad, GamepadStick, Script, Touch };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

inline constexpr int kMouseFinger = -1;

struct Touch {
  int fingerId;            // kMouseFinger is the mouse
  glm::vec2 position;      // screen pixels, origin at the top left
  glm::vec2 normalized;    // 0..1 of the screen, y down (Camera::screenPointToRay takes it)
  TouchPhase phase;
};

struct InputCommand {
  std::array<bool, kInputButtonCount> held{};
  std::array<bool, kInputButtonCount> pressed{};
  std::array<bool, kInputButtonCount> released{};
  bool back = false;
  glm::vec3 acceleration{0.0f, 0.0f, -1.0f};
  std::vector<Touch> touches;
};

class Input {
 public:
  static constexpr float kKeyTilt = 0.3f;  // |x| of the acceleration a held key or full stick gives

  // Names as scripts write them: "left", "right", "ability", "menu", "up", "down".
  static std::optional<InputButton> buttonNamed(std::string_view name);

  // Sources, between frames.
  void press(InputButton button, InputSource source);
  void release(InputButton button, InputSource source);
  void pressBack() { backPending_ = true; }
  // The steering axis of keys and sticks (-1 left .. 1 right), used when there is no sensor.
  void setTiltAxis(InputSource source, float axis);
  // The gamepad's left stick x as the device reads it (-1..1): tuned, it tilts and, past the
  // dead zone, holds left or right.
  void setStickX(float raw);
  float stickRaw() const { return stickRaw_; }
  // The steering axis the player tunes: the tilt where there is an accelerometer, else the stick.
  bool tiltFromSensor() const { return sensor_.has_value(); }
  // That axis as the game reads it: -1..1 after its tuning.
  float tunedAxis() const;
  // That axis as the device reads it (the tilt in fractions of the full tilt), what the
  // calibration shows and centres on.
  float rawAxis() const;
  void setStickTuning(const AxisTuning& tuning);
  void setTiltTuning(const AxisTuning& tuning) { tiltTuning_ = tuning; }
  const AxisTuning& stickTuning() const { return stickTuning_; }
  const AxisTuning& tiltTuning() const { return tiltTuning_; }
  // A real accelerometer reading in g (SDL's sensor, axes already mapped).
  void setSensorAcceleration(const glm::vec3& g);
  // The console's tilt: overrides the x of the acceleration until cleared.
  void setScriptTilt(std::optional<float> x) { scriptTilt_ = x; }

  void touchDown(int fingerId, glm::vec2 pixels);
  void touchMove(int fingerId, glm::vec2 pixels);
  void touchUp(int fingerId, glm::vec2 pixels);
  void touchCancel(int fingerId);
  // Releases everything a source holds (a gamepad unplugged, the window losing focus).
  void releaseAll(InputSource source);

  // Start of a frame: reduces what arrived since the last frame to this frame's command.
  void beginFrame(int screenWidth, int screenHeight);
  const InputCommand& command() const { return command_; }

  bool held(InputButton b) const { return command_.held[index(b)]; }
  bool pressed(InputButton b) const { return command_.pressed[index(b)]; }
  bool released(InputButton b) const { return command_.released[index(b)]; }
  bool backPressed() const { return command_.back; }
  glm::vec3 acceleration() const { return command_.acceleration; }
  const std::vector<Touch>& touches() const { return command_.touches; }
  // A finger has touched the screen since the game started (the mouse does not count): the
  // on-screen touch controls and the "tap" wordings are for players who have one.
  bool touchUsed() const { return touchUsed_; }
  // A touch-only device shows its touch controls from the start.
  void markTouchUsed() { touchUsed_ = true; }

 private:
  static std::size_t index(InputButton b) { return static_cast<std::size_t>(b); }
  struct ButtonState {
    unsigned sources = 0;
    bool pressedPending = false;
    bool releasedPending = false;
  };
  struct FingerState {
    glm::vec2 position{0.0f};
    bool beganPending = false;
    bool movedPending = false;
    bool endPending = false;
    bool canceled = false;
    bool reported = false;  // its Began has been reported
  };

  std::array<ButtonState, kInputButtonCount> buttons_{};
  bool backPending_ = false;
  std::map<InputSource, float> tiltAxes_;
  std::optional<glm::vec3> sensor_;
  AxisTuning stickTuning_;
  AxisTuning tiltTuning_{0.0f, 1.0f, 0.0f};  // a phone's tilt as it is, unless the player tunes it
  float stickRaw_ = 0.0f;
  std::optional<float> scriptTilt_;
  std::map<int, FingerState> fingers_;
  bool touchUsed_ = false;
  InputCommand command_;
};

}  // namespace rb
