/*
 * Samples animation tracks, looks states up by name and builds a ready-made fade controller.
 */
#include "platform/anim/AnimController.h"

namespace rb {

float AnimTrack::sample(float t) const {
  if (keys.empty()) return 0.0f;
  if (t <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      const AnimKey& a = keys[i - 1];
      const AnimKey& b = keys[i];
      const float span = b.time - a.time;
      // Between keys (0, 0) and (0.25, 1), t 0.1 gives f 0.4 and so the value 0.4.
      const float f = span > 0.0f ? (t - a.time) / span : 1.0f;
      return a.value + (b.value - a.value) * f;
    }
  }
  return keys.back().value;
}

const AnimState* AnimController::state(std::string_view stateName) const {
  // The result points into states, so it is valid only while the controller lives and that list is
  // unchanged.
  for (const auto& s : states)
    if (s.name == stateName) return &s;
  return nullptr;
}

AnimControllerRef makeFadeController(float seconds) {
  auto controller = std::make_shared<AnimController>();
  controller->name = "fade";
  controller->defaultState = "idle";
  // "idle" has no tracks, so an animator resting in it leaves alpha alone until a page is shown or
  // hidden.
  controller->states.push_back(AnimState{"idle", 0.0f, false, {}, {}});
  controller->states.push_back(AnimState{"show", seconds, false, {{"alpha", {{0.0f, 0.0f}, {seconds, 1.0f}}}}, {}});
  controller->states.push_back(AnimState{"hide", seconds, false, {{"alpha", {{0.0f, 1.0f}, {seconds, 0.0f}}}}, {}});
  return controller;
}

}  // namespace rb
