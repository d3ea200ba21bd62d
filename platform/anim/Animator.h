#pragma once
// An animation state machine on a scene object. Plays named states of its controller, follows
// transitions on triggers and state ends, and applies its tracks every frame while enabled
// (headless too, so tests see the state it is in). Disabled, it holds its state and values.
#include <set>
#include <string>
#include <string_view>

#include "platform/anim/AnimController.h"
#include "platform/core/Component.h"

namespace rb {

class Animator : public Component {
  RB_COMPONENT(Animator)

 public:
  explicit Animator(AnimControllerRef controller = nullptr);

  void setController(AnimControllerRef controller);  // resets to the default state
  const AnimController* controller() const { return controller_.get(); }
  const AnimControllerRef& controllerRef() const { return controller_; }

  void play(std::string_view state, float normalizedTime = 0.0f);
  void setTrigger(std::string_view trigger);
  void resetTrigger(std::string_view trigger);
  bool triggerSet(std::string_view trigger) const { return triggers_.count(std::string(trigger)) > 0; }

  float speed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed; }
  // Pause pages animate on real time.
  void setUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

  const std::string& currentState() const { return stateName_; }
  float stateTime() const { return stateTime_; }
  bool stateFinished() const;

  void awake() override;
  void update() override;
  // Advances by an explicit interval (tests, and update()).
  void advance(float seconds);

 private:
  void enterState(const std::string& name, float atTime);
  void apply();
  void fireEvents(float from, float to);
  bool takeTransition();

  AnimControllerRef controller_;
  const AnimState* state_ = nullptr;
  std::string stateName_;
  float stateTime_ = 0.0f;
  float speed_ = 1.0f;
  bool unscaledTime_ = false;
  std::set<std::string, std::less<>> triggers_;
};

}  // namespace rb
