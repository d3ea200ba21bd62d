#pragma once
// An animation controller: named states that animate properties over time, and transitions
// that follow triggers or the end of a state. Shared read-only between the animators using it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

struct AnimKey {
  float time;   // seconds from the state's start
  float value;
};

// Animates one property. Transform properties are applied by the animator itself:
// "position.x|y|z", "scale" (uniform), "scale.x|y|z", "rotation.x|y|z" (Euler degrees).
// Any other name ("alpha", "color.r|g|b|a") goes to the object's AnimatedProperties.
// "Child/Path:property" animates that property of an object below the animator's (a shot
// moving its cameras and their targets); a missing child is skipped.
struct AnimTrack {
  std::string property;
  std::vector<AnimKey> keys;  // by time; linear between keys, held before the first and after the last
  float sample(float t) const;
};

// An operation of the object's components called when the state passes a time.
struct AnimEvent {
  float time;
  std::string operation;
};

struct AnimState {
  std::string name;
  float length = 0.0f;  // seconds
  bool loop = false;
  std::vector<AnimTrack> tracks;
  std::vector<AnimEvent> events;
};

struct AnimTransition {
  std::string from;     // a state name, or "*" for any state
  std::string to;
  std::string trigger;  // empty: taken when the state has played to its end
};

struct AnimController {
  std::string name;
  std::string defaultState;
  std::vector<AnimState> states;
  std::vector<AnimTransition> transitions;

  const AnimState* state(std::string_view stateName) const;
};

using AnimControllerRef = std::shared_ptr<const AnimController>;

// A page that shows and hides: "show" fades alpha 0 to 1 and "hide" 1 to 0 over `seconds`.
AnimControllerRef makeFadeController(float seconds = 0.25f);

}  // namespace rb
