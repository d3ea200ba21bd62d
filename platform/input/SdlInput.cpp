/*
 * Feeds SDL events into the Input service. The constructor starts SDL's controller and sensor
 * subsystems and opens an accelerometer if there is one; after that, handle takes events one at a
 * time and passes them on as calls on Input. Keys and pad buttons are turned into an action first,
 * and an open key capture can swallow their presses. Controllers are opened and closed as SDL
 * reports them, and this object owns their handles and the sensor's.
 */
#include "platform/input/SdlInput.h"

#include <SDL2/SDL.h>

#include "platform/input/InputMapping.h"

namespace rb {


SdlInput::SdlInput(KeyBindings& keys) : keys_(keys) {
  // A failure here is not fatal: no sensor is opened, and the destructor leaves out
  // SDL_QuitSubSystem, which has to balance a successful init.
  initialised_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) == 0;
  if (initialised_) openSensor();
}

SdlInput::~SdlInput() {
  // Handles must be closed before the subsystems they belong to shut down.
  for (auto& [id, controller] : controllers_) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller));
  if (sensor_ != nullptr) SDL_SensorClose(static_cast<SDL_Sensor*>(sensor_));
  if (initialised_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
}

void SdlInput::openSensor() {
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
      sensor_ = SDL_SensorOpen(i);
      if (sensor_ != nullptr) return;
    }
  }
}

void SdlInput::releaseAll(Input& input) {
  for (InputSource s : {InputSource::Keyboard, InputSource::Gamepad, InputSource::GamepadStick}) input.releaseAll(s);
}

void SdlInput::handleKey(const SDL_Event& e, Input& input) {
  // Auto-repeat is dropped, so a held key is one press and cannot fill a capture opened while it
  // was already down.
  if (e.key.repeat != 0) return;
  const bool down = e.type == SDL_KEYDOWN;
  // Only presses are offered. Releases go on to Input even during a capture, so a key held when
  // the prompt opened can still be let go.
  if (down && keys_.offerToCapture(keyName(e.key.keysym.sym))) return;
  applyAction(input, actionForKey(keys_, e.key.keysym.sym), down, InputSource::Keyboard);
}

void SdlInput::handlePadButton(const SDL_Event& e, Input& input) {
  const InputAction action = actionForGamepadButton(e.cbutton.button);
  const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
  // A "press a key" prompt wants a key: the pad's back button cancels it, the rest wait.
  if (down && keys_.capturing()) {
    if (action == InputAction::Back) keys_.offerToCapture("Escape");
    return;
  }
  applyAction(input, action, down, InputSource::Gamepad);
}

bool SdlInput::handle(const SDL_Event& e, Input& input, int screenWidth, int screenHeight) {
  const glm::vec2 screen{static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      handleKey(e, input);
      return true;
    case SDL_CONTROLLERDEVICEADDED:
      // `which` is a device index here but an instance id on removal, so the map is keyed by
      // instance id.
      if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which))
        controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = controllers_.find(e.cdevice.which); it != controllers_.end()) {
        SDL_GameControllerClose(static_cast<SDL_GameController*>(it->second));
        controllers_.erase(it);
        // Lets go of whatever the pad still held, since its closed handle can report no release.
        input.releaseAll(InputSource::Gamepad);
        input.releaseAll(InputSource::GamepadStick);
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      handlePadButton(e, input);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        input.setStickX(static_cast<float>(e.caxis.value) / 32767.0f);
      }
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Keeping the low 31 bits makes the id non-negative, so a finger is never mistaken for
      // kMouseFinger (-1).
      const int finger = static_cast<int>(e.tfinger.fingerId & 0x7FFFFFFF);
      // SDL gives finger positions as fractions: (0.5, 0.25) on a 1920x1080 screen becomes (960,
      // 270).
      const glm::vec2 p = glm::vec2(e.tfinger.x, e.tfinger.y) * screen;
      const auto phase = touchPhaseForEvent(e.type);
      if (phase == TouchPhase::Began) input.touchDown(finger, p);
      else if (phase == TouchPhase::Moved) input.touchMove(finger, p);
      else input.touchUp(finger, p);
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
      mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
      if (mouseDown_) input.touchDown(kMouseFinger, glm::vec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y)) * mouseScale_);
      else input.touchUp(kMouseFinger, glm::vec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y)) * mouseScale_);
      return true;
    case SDL_MOUSEMOTION:
      // Motion counts only while the left button is down; hovering is no touch.
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return true;
      input.touchMove(kMouseFinger, glm::vec2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)) * mouseScale_);
      return true;
    case SDL_SENSORUPDATE:
      if (sensor_ != nullptr && e.sensor.which == SDL_SensorGetInstanceID(static_cast<SDL_Sensor*>(sensor_)))
        input.setSensorAcceleration(accelerationFromSensor(e.sensor.data));
      return true;
    default: return false;
  }
}

}  // namespace rb
