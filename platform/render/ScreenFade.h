#pragma once
// A full-screen colour laid over everything (the HUD too): fades to black before a scene change,
// white flashes. fadeTo runs on real time, so a fade also completes while the game is paused.
#include <glm/glm.hpp>

#include "platform/anim/AnimatedProperties.h"
#include "platform/core/Component.h"

namespace rb {

class ScreenFade : public Component, public AnimatedProperties {
  RB_COMPONENT(ScreenFade)

 public:
  ScreenFade();

  glm::vec3 color{0.0f};
  float alpha = 0.0f;  // 0: clear .. 1: the screen is all colour
  // How far a fade-out goes: below 1 it dims the view (the closing credits over the last
  // scene) instead of blacking it out.
  float outAlpha = 1.0f;

  // Moves alpha to target over seconds of real time (0: at once).
  void fadeTo(float target, float seconds);
  void fadeOut(float seconds) { fadeTo(outAlpha, seconds); }
  void fadeIn(float seconds) { fadeTo(0.0f, seconds); }
  bool fading() const { return remaining_ > 0.0f; }

  void update() override;
  bool setAnimatedProperty(std::string_view property, float value) override;

 private:
  float from_ = 0.0f;
  float target_ = 0.0f;
  float duration_ = 0.0f;
  float remaining_ = 0.0f;
};

}  // namespace rb
