#pragma once
// The shadow ball fades nearly out of sight while the player's ball is inside its zone, so it
// never hides the ball it races, and fades back in when the ball leaves. Every 0.05 s of game
// time: out, both materials 0.01 less transparent-alpha down to 0.03 and the trail 0.05
// narrower down to 0; in, the reverse up to 0.2 and 1. Each fade cancels the other and starts
// from the values shown.
#include <vector>

#include "platform/core/Component.h"

namespace rb {

struct Material;
class TrailRenderer;

class player_shadow_visibility : public Component {
  RB_COMPONENT(player_shadow_visibility)

 public:
  static constexpr double kStep = 0.05;

  std::vector<Material*> mat;        // body first, then the second layer
  TrailRenderer* trail = nullptr;    // its width is trail_width times the authored width
  float mat_alpha = 0.2f;
  float trail_width = 1.0f;
  float hide_alpha = 0.03f;
  float show_alpha = 0.2f;
  float hide_trail = 0.0f;
  float show_trail = 1.0f;

  player_shadow_visibility();
  void awake() override;
  void onTriggerEnter(GameObject& other) override;
  void onTriggerExit(GameObject& other) override;

  void fadeOut();
  void fadeIn();

 private:
  void hideStep();
  void showStep();
  void readCurrent();
  void apply();

  float trailBaseWidth_ = 0.0f;
};

}  // namespace rb
