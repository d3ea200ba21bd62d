#pragma once
// The enemy ball fades nearly out of sight while the player's ball is inside its zone (close to
// it), so the rival never hides the ball it races, and fades back in when the player leaves.
// Every 0.05 s of game time both alphas change by 0.02: out, until the body is at 0.05 (both
// layers then 0.05); in, until the body is back at 1 (the second layer at 0.7). From full
// sight that is 48 steps, 2.4 s of game time. Each fade cancels the other and starts from the
// alphas shown.
//
// Scene set-up: mat (the body's material, then the second layer's).
#include <vector>

#include "platform/core/Component.h"

namespace rb {

struct Material;

class player_enemy_visibility : public Component {
  RB_COMPONENT(player_enemy_visibility)

 public:
  static constexpr double kStep = 0.05;
  static constexpr float kAlphaStep = 0.02f;

  std::vector<Material*> mat;
  float mat_alpha = 1.0f;         // the body's
  float mat_alpha_normal = 0.7f;  // the second layer's
  float hide_alpha = 0.05f;
  float show_alpha = 1.0f;
  float hide_alpha_normal = 0.05f;
  float show_alpha_normal = 0.7f;

  player_enemy_visibility();
  void onTriggerEnter(GameObject& other) override;
  void onTriggerExit(GameObject& other) override;

  void fadeOut();
  void fadeIn();

 private:
  void hideStep();
  void showStep();
  void readCurrent();
  void apply();
};

}  // namespace rb
