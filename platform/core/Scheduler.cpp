#include "platform/core/Scheduler.h"

#include <algorithm>

namespace rb {

void Scheduler::schedule(Component& target, std::string_view name, Ticks due, Ticks period) {
  // Outside a pass a call belongs to the coming pass; inside one it waits for the next.
  calls_.insert(Call{due, nextOrder_++, &target, std::string(name), period, inPass_ ? pass_ : pass_ - 1});
}

void Scheduler::cancel(const Component& target, std::string_view name) {
  std::erase_if(calls_, [&](const Call& c) { return c.target == &target && c.name == name; });
}

void Scheduler::cancelAll(const Component& target) {
  std::erase_if(calls_, [&](const Call& c) { return c.target == &target; });
}

bool Scheduler::pending(const Component& target, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return c.target == &target && c.name == name; });
}

}  // namespace rb
