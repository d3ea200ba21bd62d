#pragma once
// SDL's devices into the Input service: keys, game controllers (opened as they are plugged in),
// finger touches, the mouse as a touch (mouse events SDL makes from touches are dropped, so a
// touch never counts twice) and the accelerometer where the device has one.
#include <map>

#include "platform/input/Input.h"
#include "platform/input/KeyBindings.h"

union SDL_Event;

namespace rb {

class SdlInput {
 public:
  // Keys go through `keys` (which outlives this), and to its capture while one is open.
  explicit SdlInput(KeyBindings& keys);
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;
  ~SdlInput();

  // Returns true when the event was an input event (and has been passed on).
  bool handle(const SDL_Event& event, Input& input, int screenWidth, int screenHeight);
  bool hasAccelerometer() const { return sensor_ != nullptr; }
  // Mouse positions come in window points; on high-density screens the drawn surface has more
  // pixels than that. This is the pixels-per-point ratio (1 on most desktops).
  void setMouseScale(glm::vec2 pixelsPerPoint) { mouseScale_ = pixelsPerPoint; }
  // The window lost focus: nothing stays held.
  void releaseAll(Input& input);

 private:
  void openSensor();
  void handleKey(const SDL_Event& event, Input& input);
  void handlePadButton(const SDL_Event& event, Input& input);
  KeyBindings& keys_;
  std::map<int, void*> controllers_;  // instance id -> SDL_GameController
  void* sensor_ = nullptr;             // SDL_Sensor
  bool mouseDown_ = false;
  glm::vec2 mouseScale_{1.0f};
  bool initialised_ = false;
};

}  // namespace rb
