#pragma once
// The big 3-2-1-Go over the race HUD: the start gate's countdown shown as numbers. The gate
// drives it step by step (3 at the confirmation, 2 and 1 with its first two lights, "Go" at the
// release), so the numbers can never run ahead of or behind the lights. Each number ticks, the
// release sounds its own note; "Go" leaves after kGoSeconds.
//
// Scene set-up: `text` (a big UI text on the HUD, hidden until the countdown), `tick` and `go`
// (sound sources; either may be missing when the sound set has no such clip).
#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class AudioSource;
class UiText;

class RaceCountdown : public Component, public SingleInstance<RaceCountdown> {
  RB_COMPONENT(RaceCountdown)

 public:
  static constexpr double kGoSeconds = 0.8;  // s of game time "Go" stays up after the release

  UiText* text = nullptr;
  AudioSource* tick = nullptr;
  AudioSource* go = nullptr;

  void awake() override;

  // Shows the seconds left to the release (3, 2, 1), or "Go" at 0.
  void showStep(int secondsLeft);
  // Takes the countdown away at once (a restart or return during the countdown).
  void hideCount();
};

}  // namespace rb
