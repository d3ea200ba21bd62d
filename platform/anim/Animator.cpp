/*
 * Runs a state machine over its controller's states and writes the sampled track values to scene
 * objects. Each update picks a clock and calls advance, which moves the time, fires the events
 * passed, takes a transition if one is due and applies the tracks, so a new state's first values
 * show in the same frame. play applies its state at once, while setController leaves that to the
 * next advance. state_ points into the controller that controller_ keeps alive, and is null while
 * no state is entered.
 */
#include "platform/anim/Animator.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/anim/AnimatedProperties.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace rb {

Animator::Animator(AnimControllerRef controller) : controller_(std::move(controller)) {}

void Animator::setController(AnimControllerRef controller) {
  controller_ = std::move(controller);
  triggers_.clear();
  // The old state belonged to the previous controller, which may be gone by now, so it is cleared
  // even if no default state follows.
  state_ = nullptr;
  stateName_.clear();
  if (controller_ && !controller_->defaultState.empty()) enterState(controller_->defaultState, 0.0f);
}

void Animator::awake() {
  // A state entered before awake, through play or setController, is kept.
  if (state_ == nullptr && controller_ && !controller_->defaultState.empty()) enterState(controller_->defaultState, 0.0f);
}

void Animator::play(std::string_view state, float normalizedTime) {
  if (!controller_) return;
  const AnimState* s = controller_->state(state);
  if (s == nullptr) {
    log().warning("Animator on " + gameObject().path() + ": no state \"" + std::string(state) + "\"");
    return;
  }
  // The start is a fraction of the length: 0.5 in a state of 0.25 seconds starts at 0.125. Playing
  // the current state again restarts it.
  enterState(s->name, normalizedTime * s->length);
  apply();
}

// Setting a trigger twice counts once. It waits until a transition uses it, resetTrigger removes
// it or the controller is replaced.
void Animator::setTrigger(std::string_view trigger) { triggers_.insert(std::string(trigger)); }

void Animator::resetTrigger(std::string_view trigger) {
  if (auto it = triggers_.find(trigger); it != triggers_.end()) triggers_.erase(it);
}

bool Animator::stateFinished() const { return state_ != nullptr && !state_->loop && stateTime_ >= state_->length; }

void Animator::update() {
  advance(static_cast<float>(unscaledTime_ ? time().unscaledDeltaTime() : time().deltaTime()));
}

void Animator::advance(float seconds) {
  if (state_ == nullptr) return;
  const float from = stateTime_;
  stateTime_ += seconds * speed_;
  // With length 1, a step from 0.9 to 1.2 fires the events up to 1.0, wraps to 0.2 and fires those
  // up to 0.2.
  if (state_->loop && state_->length > 0.0f && stateTime_ >= state_->length) {
    fireEvents(from, state_->length);
    stateTime_ = std::fmod(stateTime_, state_->length);
    // The lower bound is exclusive, so -1 lets an event at time 0 fire on the wrap.
    fireEvents(-1.0f, stateTime_);
  } else {
    fireEvents(from, stateTime_);
  }
  // At most one transition per frame, as the state machine would take it.
  takeTransition();
  apply();
}

void Animator::enterState(const std::string& name, float atTime) {
  state_ = controller_->state(name);
  stateName_ = name;
  stateTime_ = atTime;
}

bool Animator::takeTransition() {
  // List order is priority: the first transition that fits is taken.
  for (const auto& t : controller_->transitions) {
    if (t.from != "*" && t.from != stateName_) continue;
    if (t.trigger.empty()) {
      // A looping state never counts as finished, so it can be left only by a trigger or a call
      // from outside.
      if (!stateFinished() || t.from == "*") continue;
    } else {
      auto it = triggers_.find(t.trigger);
      if (it == triggers_.end()) continue;
      // The trigger is used up, so one setTrigger causes one transition.
      triggers_.erase(it);
    }
    enterState(t.to, 0.0f);
    return true;
  }
  return false;
}

void Animator::fireEvents(float from, float to) {
  for (const auto& e : state_->events) {
    // An event exactly on a frame boundary fires once: at 0.5 it belongs to the step from 0.4 to
    // 0.5, not to the next.
    if (e.time > from && e.time <= to) {
      for (const auto& c : gameObject().components())
        if (c->hasOperation(e.operation)) c->call(e.operation);
    }
  }
}

namespace {

void applyTrack(GameObject& object, std::string_view p, float v) {
  Transform& tr = object.transform();
  if (p == "position.x") tr.position.x = v;
  else if (p == "position.y") tr.position.y = v;
  else if (p == "position.z") tr.position.z = v;
  else if (p == "scale") tr.scale = glm::vec3(v);
  else if (p == "scale.x") tr.scale.x = v;
  else if (p == "scale.y") tr.scale.y = v;
  else if (p == "scale.z") tr.scale.z = v;
  else if (p.starts_with("rotation.")) {
    // The rotation is a quaternion, so all three angles are read, one is replaced and the whole is
    // rebuilt.
    glm::vec3 euler = glm::degrees(glm::eulerAngles(tr.rotation));
    (p == "rotation.x" ? euler.x : p == "rotation.y" ? euler.y : euler.z) = v;
    tr.rotation = glm::quat(glm::radians(euler));
  } else {
    // Each component that takes animated properties is offered the value, so several on one object
    // can respond to the same track.
    for (const auto& c : object.components())
      if (auto* target = dynamic_cast<AnimatedProperties*>(c.get())) target->setAnimatedProperty(p, v);
  }
}

}  // namespace

void Animator::apply() {
  if (state_ == nullptr) return;
  for (const auto& track : state_->tracks) {
    // stateTime_ runs on past the end of a state that does not loop, so the clamp holds the pose
    // at its full length.
    const float v = track.sample(std::min(stateTime_, state_->length));
    const std::string_view p = track.property;
    // "Child/Path:property" animates an object below this one.
    if (const auto colon = p.find(':'); colon != std::string_view::npos) {
      if (GameObject* child = gameObject().findChild(p.substr(0, colon))) applyTrack(*child, p.substr(colon + 1), v);
    } else {
      applyTrack(gameObject(), p, v);
    }
  }
}

}  // namespace rb
