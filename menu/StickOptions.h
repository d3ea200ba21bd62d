#pragma once
// The stick and tilt page of the options: the dead zone and sensitivity sliders, the live
// reading of the stick (or the device's tilt) before and after them, and the calibration step
// that takes the reading at rest as the new centre. Each change applies at once and is kept.
//
// Scene set-up: the two sliders and the live reading's text (any may be missing).
#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class DesktopPrefs;
class UiSlider;
class UiText;

class StickOptions : public Component, public SingleInstance<StickOptions> {
  RB_COMPONENT(StickOptions)

 public:
  UiSlider* dead_zone = nullptr;
  UiSlider* sensitivity = nullptr;
  UiText* live_text = nullptr;

  StickOptions();

  void changeDeadZone();
  void changeSensitivity();
  // Calibration: the stick (or tilt) as it is now is its centre from now on.
  void setCentre();
  // The sliders as stored; moving them here stores nothing.
  void show();

  void awake() override;
  void start() override;
  void update() override;

 private:
  DesktopPrefs* prefs() const;
  bool showing_ = false;
};

}  // namespace rb
