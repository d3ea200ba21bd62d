/*
 * Fades a hint's text and backing in and out with two repeating steps, both scheduled by showHelp
 * and set apart only by their first delay. The steps share color and mat_alpha, so the fade-in has
 * to be over before the fade-out begins.
 */
#include "race/enemy/player_enemy_help.h"

#include <algorithm>

#include "localization/LocalizationSupport.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/TextMesh.h"

namespace rb {

player_enemy_help::player_enemy_help() {
  bind("showHelp", [this] { showHelp(); });
  bind("show", [this] { showStep(); });
  bind("hide", [this] { hideStep(); });
}

void player_enemy_help::awake() {
  registerInstance(*this);
  records_.emplace(engine());
  if (text == nullptr) text = gameObject().getComponentInChildren<TextMesh>();
}

void player_enemy_help::showHelp() {
  const int shown = RaceRecords::parseInt(records_->plain(key::hints::enemyHintShown));
  if (shown >= kShownRaces) {
    gameObject().setActive(false);
    return;
  }
  if (text != nullptr) {
    text->text = LocalizationSupport::text(textId);  // the language of this race
    color = text->color;
  }
  setBacking(0.0f);
  const bool shadowHintMayShow = RaceRecords::parseInt(records_->plain(key::hints::ghostHintShown)) < kShadowHintDone;
  invokeRepeating("show", shadowHintMayShow ? kShowAfterShadow : kShowAt, kStep);
  invokeRepeating("hide", shadowHintMayShow ? kHideAfterShadow : kHideAt, kStep);
  // Counted when the fades are scheduled, so a race left before the text appears still uses up one
  // showing.
  records_->setPlain(key::hints::enemyHintShown, std::to_string(shown + 1));
}

void player_enemy_help::setTextAlpha(float alpha) {
  color.a = alpha;
  if (text != nullptr) text->color = color;
}

void player_enemy_help::setBacking(float alpha) {
  mat_alpha = alpha;
  if (mat != nullptr) mat->setFloat("_Alpha", mat_alpha);
}

// From alpha 0 the text needs about 40 steps of 0.025, or 2 s: started at 3 s it is full by about
// 5 s, before the fade-out at 5.5 s.
void player_enemy_help::showStep() {
  if (color.a + 0.025f < 1.0f) {
    setTextAlpha(color.a + 0.025f);
  } else {
    setTextAlpha(1.0f);
    cancelInvoke("show");
  }
  setBacking(mat_alpha < kBackingAlpha ? mat_alpha + 0.01f : kBackingAlpha);
}

void player_enemy_help::hideStep() {
  if (color.a > 0.0f) {
    setTextAlpha(std::max(0.0f, color.a - 0.025f));
  } else {
    // Switching off waits for the step after the text reaches 0; the backing, at most 0.35, is
    // gone after about 35 steps.
    cancelInvoke("hide");
    gameObject().setActive(false);
  }
  setBacking(mat_alpha > 0.0f ? std::max(0.0f, mat_alpha - 0.01f) : 0.0f);
}

}  // namespace rb
