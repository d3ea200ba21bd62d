#pragma once
// A component: game behaviour attached to a scene object. The engine calls its hooks:
//   awake        once, when its object is first active in a running scene (before any start)
//   start        once, before its first update
//   update       every frame while the component is enabled and its object active
//   fixedUpdate  every physics step (0.02 s of game time), same conditions
//   lateUpdate   every frame after delayed calls (cameras)
//   trigger and contact hooks after each physics step, one event per pair
//   onBecameVisible / onBecameInvisible when a renderer of its object changes visibility
//   onDestroy    when the object is destroyed (end of frame, or the scene ends)
// "enabled" switches the per-frame and per-step work on and off; delayed calls and physics
// events still arrive while it is off.
//
// Named operations: a component binds the names it can be called by (buttons, animation
// events, delayed calls, the console's "call"). invoke() runs a bound name after a delay.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/CallArgs.h"
#include "platform/core/Collision.h"

namespace rb {

class Engine;
class GameObject;
class Log;
class Scene;
class Time;

// Declares the class name the console's "call CLASS.OPERATION" looks for.
#define RB_COMPONENT(ClassName)                                   \
 public:                                                          \
  static constexpr std::string_view kTypeName = #ClassName;       \
  std::string_view typeName() const override { return kTypeName; } \
                                                                  \
 private:

class Component {
 public:
  using Operation = std::function<void(const CallArgs&)>;

  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual std::string_view typeName() const = 0;

  virtual void awake() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void lateUpdate() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onTriggerEnter(GameObject& /*other*/) {}
  virtual void onTriggerExit(GameObject& /*other*/) {}
  virtual void onCollisionEnter(const Collision& /*collision*/) {}
  virtual void onCollisionExit(const Collision& /*collision*/) {}
  virtual void onBecameVisible() {}
  virtual void onBecameInvisible() {}

  GameObject& gameObject() const { return *object_; }
  Scene& scene() const;
  Engine& engine() const;
  Time& time() const;
  Log& log() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Named operations.
  void bind(std::string_view name, std::function<void()> operation);
  void bindWithArgs(std::string_view name, Operation operation);
  bool hasOperation(std::string_view name) const;
  // Runs a bound operation now; throws CallError when the name is not bound.
  void call(std::string_view name, const CallArgs& args = {});

  // Delayed calls on scaled game time. A delay of 0 or less runs at the next pass.
  void invoke(std::string_view name, double delaySeconds);
  void invokeRepeating(std::string_view name, double delaySeconds, double periodSeconds);
  // Delayed call on real time: it runs while the game is frozen (pause menus).
  void invokeRealtime(std::string_view name, double delaySeconds);
  void cancelInvoke(std::string_view name);
  void cancelInvoke();
  bool isInvoking(std::string_view name) const;

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  std::map<std::string, Operation, std::less<>> operations_;
};

}  // namespace rb
