/*
 * Fades the materials and narrows the trail while the player's ball is in the trigger, and
 * reverses this when it leaves. Both directions share mat_alpha and trail_width, so only one timer
 * may run at a time.
 */
#include "race/ghost/player_shadow_visibility.h"

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/TrailRenderer.h"

namespace rb {

player_shadow_visibility::player_shadow_visibility() {
  bind("hide", [this] { hideStep(); });
  bind("show", [this] { showStep(); });
}

void player_shadow_visibility::awake() {
  // The authored width has to be read before a fade changes it, as trail_width is a fraction of
  // it.
  if (trail != nullptr) trailBaseWidth_ = trail->startWidth;
}

void player_shadow_visibility::onTriggerEnter(GameObject& other) {
  if (other.tag() == "Player") fadeOut();
}

void player_shadow_visibility::onTriggerExit(GameObject& other) {
  if (other.tag() == "Player") fadeIn();
}

void player_shadow_visibility::fadeOut() {
  cancelInvoke("show");
  readCurrent();
  invokeRepeating("hide", 0.0, kStep);
}

void player_shadow_visibility::fadeIn() {
  cancelInvoke("hide");
  readCurrent();
  invokeRepeating("show", 0.0, kStep);
}

void player_shadow_visibility::readCurrent() {
  // The first material speaks for all of them; apply writes the same alpha to each.
  if (!mat.empty() && mat.front() != nullptr) mat_alpha = mat.front()->getFloat("_Alpha");
  if (trail != nullptr && trailBaseWidth_ > 0.0f) trail_width = trail->startWidth / trailBaseWidth_;
}

void player_shadow_visibility::apply() {
  for (Material* m : mat)
    if (m != nullptr) m->setFloat("_Alpha", mat_alpha);
  if (trail != nullptr) trail->startWidth = trailBaseWidth_ * trail_width;
}

void player_shadow_visibility::hideStep() {
  // Alpha needs about 17 steps from 0.2 to 0.03 and the trail about 20 from 1 to 0, so the timer
  // runs until both are done, then sets the exact end values.
  const bool faded = mat_alpha <= hide_alpha;
  const bool narrowed = trail_width <= hide_trail;
  if (!faded) mat_alpha -= 0.01f;
  if (!narrowed) trail_width -= 0.05f;
  if (faded && narrowed) {
    mat_alpha = hide_alpha;
    trail_width = hide_trail;
    cancelInvoke("hide");
  }
  apply();
}

void player_shadow_visibility::showStep() {
  // Alpha alone sets the length here: after about 17 steps the trail has regained some 0.85 of its
  // width, and the last step sets it to 1.
  if (mat_alpha < show_alpha) {
    mat_alpha += 0.01f;
    trail_width += 0.05f;
    apply();
    return;
  }
  mat_alpha = show_alpha;
  trail_width = show_trail;
  cancelInvoke("show");
  apply();
}

}  // namespace rb
