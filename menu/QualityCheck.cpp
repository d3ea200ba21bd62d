/*
 * Measures the menu's frame rate in up to three timed stages and adjusts the stored quality and
 * shadow settings to it. StartUpdate() begins the chain, update() refreshes fpsCount while
 * measuring is on, and each stage either finishes or stores a setting, applies it and measures
 * again. A setting changed from elsewhere in the meantime ends the chain.
 */
#include "menu/QualityCheck.h"

#include <string>

#include "menu/SettingsSelection.h"
#include "platform/core/Time.h"
#include "pages/CameraFollowMenu.h"
#include "store/Records.h"

namespace rb {

QualityCheck::QualityCheck() {
  bind("StartUpdate", [this] { StartUpdate(); });
  bind("startMeasuring", [this] { startMeasuring(); });
  bind("stopUpdating1", [this] { stopUpdating1(); });
  bind("stopUpdating2", [this] { stopUpdating2(); });
  bind("stopUpdating3", [this] { stopUpdating3(); });
  bindWithArgs("forceFrameTime", [this](const CallArgs& a) { forceFrameTime(static_cast<float>(a.number(0))); });
}

void QualityCheck::awake() { registerInstance(*this); }

void QualityCheck::StartUpdate() {
  // Drops every pending call of this component, so a restart cannot be interrupted by a stage left
  // over from the previous run.
  cancelInvoke();
  running_ = true;
  measuring_ = false;
  remember();
  invoke("startMeasuring", kMeasureAfter);
  invoke("stopUpdating1", kFirstStageAfter);
}

void QualityCheck::startMeasuring() { measuring_ = true; }

void QualityCheck::update() {
  if (!measuring_) return;
  const double frame = forcedFrameSeconds_ > 0.0f ? forcedFrameSeconds_ : time().unscaledDeltaTime();
  // This holds the latest frame's rate, not an average: 0.02 s gives 50. A zero frame time keeps
  // the previous rate and avoids a division by zero.
  if (frame > 0.0) fpsCount = static_cast<float>(1.0 / frame);
}

void QualityCheck::measureAgain(const char* stage) {
  measuring_ = true;
  invoke(stage, kNextStageAfter);
}

void QualityCheck::finish() {
  measuring_ = false;
  running_ = false;
}

void QualityCheck::remember() {
  quality_ = Records::getText(key::settings::quality);
  shadows_ = Records::getText(key::settings::shadows);
}

bool QualityCheck::untouched() const {
  return Records::getText(key::settings::quality) == quality_ && Records::getText(key::settings::shadows) == shadows_;
}

void QualityCheck::store(PlainKey key, std::string_view value) {
  Records::setText(key, value);
  // Taking the new values as the reference keeps the check's own write from looking like an
  // outside change to untouched().
  remember();
}

void QualityCheck::stopUpdating1() {
  measuring_ = false;
  if (!untouched()) return finish();
  if (fpsCount < kSlowRate) {
    // Only quality "2" has a step down here; at any other value a slow rate ends the check with
    // nothing changed.
    if (Records::getText(key::settings::quality) != "2") return finish();
    store(key::settings::quality, "1");
    showQuality();
    return measureAgain("stopUpdating2");
  }
  if (fpsCount < kFairRate && Records::getText(key::settings::shadows) != "1") {
    store(key::settings::shadows, "1");
    showVisibility();
  }
  finish();
}

void QualityCheck::stopUpdating2() {
  measuring_ = false;
  if (!untouched()) return finish();
  // Reached only after quality went from "2" to "1". If the rate is still too low, shadows go to
  // "0" and a third stage follows; if they are already "0", the check ends here.
  if (fpsCount < kTooSlowRate && Records::getText(key::settings::shadows) != "0") {
    store(key::settings::shadows, "0");
    showVisibility();
    return measureAgain("stopUpdating3");
  }
  finish();
}

void QualityCheck::stopUpdating3() {
  // measuring_ is not cleared first as in the other stages, because both ways out go through
  // finish(), which clears it.
  if (!untouched()) return finish();
  if (fpsCount < kTooSlowRate && Records::getText(key::settings::quality) == "1") {
    store(key::settings::quality, "0");
    showQuality();
  }
  finish();
}

void QualityCheck::showQuality() {
  // The camera applies the stored quality and the settings buttons show it; either may be absent
  // from the scene.
  if (auto* camera = CameraFollowMenu::Instance()) camera->updateQuality();
  if (auto* buttons = SettingsSelection::Instance()) buttons->updateLighting(Records::getText(key::settings::quality));
}

void QualityCheck::showVisibility() {
  if (auto* camera = CameraFollowMenu::Instance()) camera->updateVision();
  if (auto* buttons = SettingsSelection::Instance()) buttons->updateVisibility(Records::getText(key::settings::shadows));
}

}  // namespace rb
