/*
 * Gives a component its link to the running game, its on/off switch, its table of named operations
 * and its delayed calls. The scene, engine, clock and log are all reached through object_, so
 * these methods need a component already attached to an object. Delayed calls go to one of two
 * scene schedulers, one on game time and one on real time.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace rb {

Scene& Component::scene() const { return object_->scene(); }
Engine& Component::engine() const { return object_->scene().engine(); }
Time& Component::time() const { return engine().time(); }
Log& Component::log() const { return engine().log(); }

// The flag changes before the hook runs, so the hook sees the new state. Before awake, or under an
// inactive object, the flag is stored and no hook is called.
void Component::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (!awoken_ || !object_->activeInHierarchy()) return;
  if (enabled) {
    onEnable();
  } else {
    onDisable();
  }
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

void Component::bind(std::string_view name, std::function<void()> operation) {
  // The wrapper drops the arguments, so both kinds of operation share one map and one call path.
  operations_[std::string(name)] = [op = std::move(operation)](const CallArgs&) { op(); };
}

void Component::bindWithArgs(std::string_view name, Operation operation) {
  operations_[std::string(name)] = std::move(operation);
}

bool Component::hasOperation(std::string_view name) const { return operations_.find(name) != operations_.end(); }

void Component::call(std::string_view name, const CallArgs& args) {
  auto it = operations_.find(name);
  if (it == operations_.end())
    throw CallError(std::string(typeName()) + " has no operation \"" + std::string(name) + "\"");
  // Runs whether or not the component is enabled.
  it->second(args);
}

void Component::invoke(std::string_view name, double delaySeconds) {
  // A negative delay becomes 0, so the call is due now rather than in the past.
  const Ticks delay = delaySeconds > 0 ? toTicks(delaySeconds) : 0;
  scene().scheduler().schedule(*this, name, time().now() + delay, 0);
}

void Component::invokeRepeating(std::string_view name, double delaySeconds, double periodSeconds) {
  const Ticks delay = delaySeconds > 0 ? toTicks(delaySeconds) : 0;
  const Ticks period = periodSeconds > 0 ? toTicks(periodSeconds) : 0;
  scene().scheduler().schedule(*this, name, time().now() + delay, period);
}

void Component::invokeRealtime(std::string_view name, double delaySeconds) {
  const Ticks delay = delaySeconds > 0 ? toTicks(delaySeconds) : 0;
  // The due time must come from the same clock its scheduler runs on, hence realTicks here and
  // now() above.
  scene().realtimeScheduler().schedule(*this, name, time().realTicks() + delay, 0);
}

// A name may be waiting on either clock, so both schedulers are cleared.
void Component::cancelInvoke(std::string_view name) {
  scene().scheduler().cancel(*this, name);
  scene().realtimeScheduler().cancel(*this, name);
}

void Component::cancelInvoke() {
  scene().scheduler().cancelAll(*this);
  scene().realtimeScheduler().cancelAll(*this);
}

bool Component::isInvoking(std::string_view name) const {
  return scene().scheduler().pending(*this, name) || scene().realtimeScheduler().pending(*this, name);
}

}  // namespace rb
