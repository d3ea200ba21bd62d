/*
 * Collects input events as they arrive and turns them into one command per frame. Events only
 * change the stored state and set pending flags; beginFrame copies both into the command and
 * clears the flags, so a press shorter than a frame is still seen. Buttons, tilt axes and the
 * motion sensor all feed one acceleration vector, whichever device steers.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

namespace rb {

std::optional<InputButton> Input::buttonNamed(std::string_view name) {
  if (name == "left") return InputButton::Left;
  if (name == "right") return InputButton::Right;
  if (name == "ability") return InputButton::Ability;
  if (name == "menu") return InputButton::Menu;
  if (name == "up") return InputButton::Up;
  if (name == "down") return InputButton::Down;
  return std::nullopt;
}

// Each source holds its own bit, so only the first to press counts as a press, and a key that
// repeats does not press again.
void Input::press(InputButton button, InputSource source) {
  ButtonState& s = buttons_[index(button)];
  const unsigned bit = 1u << static_cast<unsigned>(source);
  if (s.sources == 0) s.pressedPending = true;
  s.sources |= bit;
}

void Input::release(InputButton button, InputSource source) {
  ButtonState& s = buttons_[index(button)];
  const unsigned bit = 1u << static_cast<unsigned>(source);
  // Makes a release without a press harmless; setStickX relies on this when it releases the side
  // the stick is not on.
  if ((s.sources & bit) == 0) return;
  s.sources &= ~bit;
  if (s.sources == 0) s.releasedPending = true;
}

void Input::releaseAll(InputSource source) {
  for (int b = 0; b < kInputButtonCount; ++b) release(static_cast<InputButton>(b), source);
  tiltAxes_.erase(source);
}

void Input::setTiltAxis(InputSource source, float axis) { tiltAxes_[source] = std::clamp(axis, -1.0f, 1.0f); }

void Input::setStickX(float raw) {
  // The reading is kept untuned so that setStickTuning can run it again.
  stickRaw_ = std::clamp(raw, -1.0f, 1.0f);
  const float axis = stickTuning_.apply(stickRaw_);
  for (InputButton b : {InputButton::Left, InputButton::Right}) {
    const bool toward = b == InputButton::Left ? axis < 0.0f : axis > 0.0f;
    if (toward) press(b, InputSource::GamepadStick);
    else release(b, InputSource::GamepadStick);
  }
  setTiltAxis(InputSource::GamepadStick, axis);
}

float Input::rawAxis() const { return sensor_ ? sensor_->x / kKeyTilt : stickRaw_; }

float Input::tunedAxis() const { return (sensor_ ? tiltTuning_ : stickTuning_).apply(rawAxis()); }

void Input::setStickTuning(const AxisTuning& tuning) {
  stickTuning_ = tuning;
  // Brings the held buttons in line at once: a stick at 0.3 holds Right with a dead zone of 0.25
  // but lets go at 0.4.
  setStickX(stickRaw_);
}

void Input::setSensorAcceleration(const glm::vec3& g) { sensor_ = g; }

void Input::touchDown(int fingerId, glm::vec2 pixels) {
  FingerState& f = fingers_[fingerId];
  // A finger id used again starts clean, even if its last touch was not yet reported as ended.
  f = FingerState{};
  f.position = pixels;
  f.beganPending = true;
  if (fingerId != kMouseFinger) touchUsed_ = true;
}

void Input::touchMove(int fingerId, glm::vec2 pixels) {
  auto it = fingers_.find(fingerId);
  // After the finger lifts, its final position stands until it has been reported.
  if (it == fingers_.end() || it->second.endPending) return;
  it->second.position = pixels;
  it->second.movedPending = true;
}

void Input::touchUp(int fingerId, glm::vec2 pixels) {
  auto it = fingers_.find(fingerId);
  if (it == fingers_.end()) return;
  it->second.position = pixels;
  it->second.endPending = true;
}

void Input::touchCancel(int fingerId) {
  auto it = fingers_.find(fingerId);
  if (it == fingers_.end()) return;
  it->second.endPending = true;
  it->second.canceled = true;
}

// Call once per frame: the pending flags are used up here. A button tapped between two frames
// shows as pressed and released, but not held.
void Input::beginFrame(int screenWidth, int screenHeight) {
  for (int b = 0; b < kInputButtonCount; ++b) {
    ButtonState& s = buttons_[static_cast<std::size_t>(b)];
    command_.held[static_cast<std::size_t>(b)] = s.sources != 0;
    command_.pressed[static_cast<std::size_t>(b)] = s.pressedPending;
    command_.released[static_cast<std::size_t>(b)] = s.releasedPending;
    s.pressedPending = s.releasedPending = false;
  }
  command_.back = backPending_;
  backPending_ = false;

  float axis = 0.0f;
  // The strongest axis wins rather than a sum: 0.3 and -0.8 give -0.8.
  for (const auto& [source, value] : tiltAxes_)
    if (std::abs(value) > std::abs(axis)) axis = value;
  const bool left = buttons_[index(InputButton::Left)].sources != 0;
  const bool right = buttons_[index(InputButton::Right)].sources != 0;
  // Buttons steer only while no axis does, and left and right together cancel out.
  if (axis == 0.0f && left != right) axis = left ? -1.0f : 1.0f;
  // Without a sensor, builds a gravity vector of length 1 from the axis, z taking what x leaves.
  glm::vec3 a = sensor_.value_or(glm::vec3(axis * kKeyTilt, 0.0f, -std::sqrt(1.0f - axis * axis * kKeyTilt * kKeyTilt)));
  if (sensor_) a.x = tiltTuning_.apply(sensor_->x / kKeyTilt) * kKeyTilt;
  // Comes last so that a script's tilt overrides both sensor and axis.
  if (scriptTilt_) a.x = *scriptTilt_;
  command_.acceleration = a;

  // A touch's phases each get a frame of their own: one that began and ended between two
  // frames is reported as Began now and Ended at the next frame.
  command_.touches.clear();
  // At least 1, so a window without size does not divide by zero.
  const glm::vec2 screen{std::max(1, screenWidth), std::max(1, screenHeight)};
  for (auto it = fingers_.begin(); it != fingers_.end();) {
    FingerState& f = it->second;
    TouchPhase phase = TouchPhase::Stationary;
    bool remove = false;
    // Began is tested first and leaves endPending set, which the next frame then reports.
    if (f.beganPending) {
      phase = TouchPhase::Began;
      f.beganPending = false;
      f.reported = true;
    } else if (f.endPending) {
      phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
      remove = true;
    } else if (f.movedPending) {
      phase = TouchPhase::Moved;
    }
    // Cleared in every phase: a move before Began is reported is already in its position.
    f.movedPending = false;
    command_.touches.push_back(Touch{it->first, f.position, f.position / screen, phase});
    it = remove ? fingers_.erase(it) : std::next(it);
  }
}

}  // namespace rb
