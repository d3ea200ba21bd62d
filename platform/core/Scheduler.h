#pragma once
// Named delayed calls. Each call holds an absolute due tick on its clock (scaled game time or
// real time). A pass runs, in due-time order (ties in scheduling order), every call that fell
// due, including every due occurrence of a repeating call, so behaviour does not depend on the
// frame rate. A call scheduled during a pass waits for the next pass.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Ticks.h"

namespace rb {

class Component;

class Scheduler {
 public:
  void schedule(Component& target, std::string_view name, Ticks due, Ticks period);
  void cancel(const Component& target, std::string_view name);
  void cancelAll(const Component& target);
  bool pending(const Component& target, std::string_view name) const;
  std::size_t size() const { return calls_.size(); }
  // Visits every pending call as (target, name), in due order: checks of a scene's call names.
  template <class Visit>
  void forEachPending(Visit&& visit) const {
    for (const Call& call : calls_) visit(std::as_const(*call.target), std::string_view(call.name));
  }

  // Runs every call due at or before `now`. Calls whose target throws are logged by the caller.
  template <class Run>
  void runDue(Ticks now, Run&& run);

 private:
  struct Call {
    Ticks due;
    std::uint64_t order;
    Component* target;
    std::string name;
    Ticks period;     // 0: once
    std::uint64_t pass;  // the pass during which it was scheduled
    bool operator<(const Call& other) const {
      return due != other.due ? due < other.due : order < other.order;
    }
  };
  std::set<Call> calls_;
  std::uint64_t nextOrder_ = 0;
  std::uint64_t pass_ = 1;
  bool inPass_ = false;
};

template <class Run>
void Scheduler::runDue(Ticks now, Run&& run) {
  const std::uint64_t thisPass = pass_;
  inPass_ = true;
  for (auto it = calls_.begin(); it != calls_.end() && it->due <= now;) {
    if (it->pass >= thisPass) {  // scheduled during this pass: next time
      ++it;
      continue;
    }
    Call call = *it;
    calls_.erase(it);
    if (call.period > 0) {
      Call next = call;
      next.due += call.period;
      next.order = nextOrder_++;
      calls_.insert(next);
    }
    run(*call.target, call.name);
    // The set may have changed under the call; restart from the earliest entry.
    it = calls_.begin();
  }
  inPass_ = false;
  ++pass_;
}

}  // namespace rb
