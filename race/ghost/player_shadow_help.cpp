/*
 * Decides from a stored count whether the hint appears in this race, then fades it in and out with
 * two repeating timers. awake must come before showHelp, which reads the count through records_.
 * Both fades work on the copies color and mat_alpha and write them out at each step.
 */
#include "race/ghost/player_shadow_help.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/TextMesh.h"
#include "localization/LocalizationSupport.h"

namespace rb {

player_shadow_help::player_shadow_help() {
  bind("showHelp", [this] { showHelp(); });
  bind("show", [this] { showStep(); });
  bind("hide", [this] { hideStep(); });
}

void player_shadow_help::awake() {
  registerInstance(*this);
  records_.emplace(engine());
  if (text == nullptr) text = gameObject().getComponentInChildren<TextMesh>();
}

void player_shadow_help::showHelp() {
  const int shown = RaceRecords::parseInt(records_->plain(key::hints::ghostHintShown));
  if (shown > kShownRaces) {
    gameObject().setActive(false);
    return;
  }
  // Counts 0 to 6 show the hint and store 1 to 7; a stored 7 is raised to 8 without showing it,
  // and from then on nothing is written.
  if (shown == kShownRaces) {
    records_->setPlain(key::hints::ghostHintShown, std::to_string(kShownRaces + 1));
    gameObject().setActive(false);
    return;
  }
  if (text != nullptr) {
    text->text = LocalizationSupport::text(textId);  // the language of this race
    color = text->color;
  }
  mat_alpha = 0.0f;
  if (mat != nullptr) mat->setFloat("_Alpha", 0.0f);
  invokeRepeating("show", kShowAt, kStep);
  invokeRepeating("hide", kHideAt, kStep);
  records_->setPlain(key::hints::ghostHintShown, std::to_string(shown + 1));
}

void player_shadow_help::setTextAlpha(float alpha) {
  color.a = alpha;
  if (text != nullptr) text->color = color;
}

void player_shadow_help::showStep() {
  if (color.a + 0.025f < 1.0f) {
    setTextAlpha(color.a + 0.025f);
  } else {
    setTextAlpha(1.0f);
    // This also ends the backing's fade. Text starting at alpha 0 needs about 40 steps, enough for
    // the backing's 35.
    cancelInvoke("show");
  }
  mat_alpha = mat_alpha < kBackingAlpha ? mat_alpha + 0.01f : kBackingAlpha;
  if (mat != nullptr) mat->setFloat("_Alpha", mat_alpha);
}

void player_shadow_help::hideStep() {
  if (color.a > 0.0f) {
    setTextAlpha(std::max(0.0f, color.a - 0.025f));
  } else {
    cancelInvoke("hide");
    // From full alpha the text takes about 40 steps to vanish and the backing about 35, so both
    // are gone before the object is switched off.
    gameObject().setActive(false);
  }
  mat_alpha = mat_alpha > 0.0f ? std::max(0.0f, mat_alpha - 0.01f) : 0.0f;
  if (mat != nullptr) mat->setFloat("_Alpha", mat_alpha);
}

}  // namespace rb
