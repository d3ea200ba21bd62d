/*
 * Fades two material layers together as the player's ball enters and leaves a trigger zone. Each
 * fade cancels the opposite one, reads the alphas back from the materials and then repeats its
 * step until the body's alpha, which alone decides the end, reaches its limit.
 */
#include "race/enemy/player_enemy_visibility.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"

namespace rb {

player_enemy_visibility::player_enemy_visibility() {
  bind("hide", [this] { hideStep(); });
  bind("show", [this] { showStep(); });
}

void player_enemy_visibility::onTriggerEnter(GameObject& other) {
  if (other.tag() == "Player") fadeOut();
}

void player_enemy_visibility::onTriggerExit(GameObject& other) {
  if (other.tag() == "Player") fadeIn();
}

void player_enemy_visibility::fadeOut() {
  cancelInvoke("show");
  readCurrent();
  invokeRepeating("hide", kStep, kStep);
}

void player_enemy_visibility::fadeIn() {
  cancelInvoke("hide");
  readCurrent();
  invokeRepeating("show", kStep, kStep);
}

// A missing material leaves its field at the last value, and the steps go on counting with that.
void player_enemy_visibility::readCurrent() {
  if (!mat.empty() && mat[0] != nullptr) mat_alpha = mat[0]->getFloat("_Alpha");
  if (mat.size() > 1 && mat[1] != nullptr) mat_alpha_normal = mat[1]->getFloat("_Alpha");
}

void player_enemy_visibility::apply() {
  if (!mat.empty() && mat[0] != nullptr) mat[0]->setFloat("_Alpha", mat_alpha);
  if (mat.size() > 1 && mat[1] != nullptr) mat[1]->setFloat("_Alpha", mat_alpha_normal);
}

void player_enemy_visibility::hideStep() {
  mat_alpha -= kAlphaStep;
  mat_alpha_normal = std::max(0.0f, mat_alpha_normal - kAlphaStep);
  // The last step sets both layers to their exact limits, so rounding in the 0.02 steps does not
  // add up over many fades.
  if (mat_alpha <= hide_alpha) {
    mat_alpha = hide_alpha;
    mat_alpha_normal = hide_alpha_normal;
    cancelInvoke("hide");
  }
  apply();
}

void player_enemy_visibility::showStep() {
  mat_alpha += kAlphaStep;
  // The second layer never shows more than its own full alpha on the way.
  mat_alpha_normal = std::min(show_alpha_normal, mat_alpha_normal + kAlphaStep);
  // The second layer gets from 0.05 to 0.7 in about 33 steps and is held there while the body
  // takes 48.
  if (mat_alpha >= show_alpha) {
    mat_alpha = show_alpha;
    mat_alpha_normal = show_alpha_normal;
    cancelInvoke("show");
  }
  apply();
}

}  // namespace rb
