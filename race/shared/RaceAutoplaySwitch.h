#pragma once
// Whether the race plays itself: the ball's console verbs switch it, the race flow's start and
// steering read it.
namespace rb {

// Engine service: whether the race autoplay is on (--autoplay, "autopilot on", "autostart on").
struct RaceAutoplaySwitch {
  bool on = false;
};

}  // namespace rb
