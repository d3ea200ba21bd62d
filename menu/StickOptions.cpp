/*
 * Edits the axis tuning held by DesktopPrefs. The slider handlers and setCentre each take a copy
 * of the whole tuning, change one field and hand it back, so the other fields keep their values.
 * show goes the other way and fills the sliders, while update rewrites the live text from the
 * input service. Without the services they need, these methods do nothing.
 */
#include "menu/StickOptions.h"

#include <cstdio>

#include "audio/AudioManager.h"
#include "menu/DesktopPrefs.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"

namespace rb {

StickOptions::StickOptions() {
  bind("changeDeadZone", [this] { changeDeadZone(); });
  bind("changeSensitivity", [this] { changeSensitivity(); });
  bind("setCentre", [this] { setCentre(); });
}

void StickOptions::awake() { registerInstance(*this); }

void StickOptions::start() { show(); }

DesktopPrefs* StickOptions::prefs() const { return engine().services().find<DesktopPrefs>(); }

void StickOptions::show() {
  const DesktopPrefs* p = prefs();
  if (p == nullptr) return;
  // If setting a slider calls back into changeDeadZone or changeSensitivity, they return before
  // storing anything while this is true.
  showing_ = true;
  const DesktopConfig& config = p->config();
  if (dead_zone != nullptr) {
    // The limits go in first, so the value is set under the configured range and not the slider's
    // earlier one.
    dead_zone->minValue = config.deadZoneMin;
    dead_zone->maxValue = config.deadZoneMax;
    dead_zone->setValue(p->tuning().deadZone);
  }
  if (sensitivity != nullptr) {
    sensitivity->minValue = config.sensitivityMin;
    sensitivity->maxValue = config.sensitivityMax;
    sensitivity->setValue(p->tuning().sensitivity);
  }
  showing_ = false;
}

void StickOptions::changeDeadZone() {
  DesktopPrefs* p = prefs();
  if (showing_ || p == nullptr || dead_zone == nullptr) return;
  AxisTuning tuning = p->tuning();
  tuning.deadZone = dead_zone->value();
  p->setTuning(tuning);
}

void StickOptions::changeSensitivity() {
  DesktopPrefs* p = prefs();
  if (showing_ || p == nullptr || sensitivity == nullptr) return;
  AxisTuning tuning = p->tuning();
  tuning.sensitivity = sensitivity->value();
  p->setTuning(tuning);
}

void StickOptions::setCentre() {
  DesktopPrefs* p = prefs();
  const Input* input = engine().services().find<Input>();
  if (p == nullptr || input == nullptr) return;
  if (auto* audio = AudioManager::Instance()) audio->playSelect();
  AxisTuning tuning = p->tuning();
  // The raw reading is taken because the tuned one already has the dead zone and sensitivity
  // applied.
  tuning.centre = input->rawAxis();
  p->setTuning(tuning);
}

void StickOptions::update() {
  const Input* input = engine().services().find<Input>();
  if (live_text == nullptr || input == nullptr) return;
  // What the device reads, and what the game makes of it after the dead zone and sensitivity.
  char text[64];
  // Both numbers carry a sign: 0.5 and -0.25 show as "+0.50  >  -0.25".
  std::snprintf(text, sizeof text, "%+.2f  >  %+.2f", static_cast<double>(input->rawAxis()), static_cast<double>(input->tunedAxis()));
  live_text->text = text;
}

}  // namespace rb
