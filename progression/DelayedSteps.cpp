/*
 * Walks the step table through advance(), which either runs the next step at once or schedules it
 * by name on the owner. The scheduled name comes back through due(), and perform() runs the action
 * and advances again with that step's own delay.
 */
#include "progression/DelayedSteps.h"

#include <utility>

#include "platform/core/Component.h"

namespace rb {

DelayedSteps::DelayedSteps(Component& owner, std::vector<Step> steps) : owner_(owner), steps_(std::move(steps)) {
  for (std::size_t i = 0; i < steps_.size(); ++i) owner_.bind(steps_[i].name, [this, i] { due(i); });
}

void DelayedSteps::start(double delay) { advance(std::nullopt, delay); }

bool DelayedSteps::holds(std::size_t index) const {
  const Step& step = steps_[index];
  return !step.condition || step.condition();
}

void DelayedSteps::due(std::size_t index) {
  if (steps_[index].decidedWhenScheduled) perform(index);
  else runNow(index, 0.0);
}

void DelayedSteps::runNow(std::size_t index, double owed) {
  if (holds(index)) perform(index);
  else advance(index, owed);
}

void DelayedSteps::perform(std::size_t index) {
  if (steps_[index].action) steps_[index].action();
  advance(index, steps_[index].delay);
}

void DelayedSteps::advance(std::optional<std::size_t> index, double owed) {
  for (std::size_t next = index ? *index + 1 : 0; next < steps_.size(); ++next) {
    const Step& step = steps_[next];
    // A joining step runs now without using up the wait: with 2 s owed and its condition false,
    // the next ordinary step is still scheduled 2 s out.
    if (owed <= 0.0 || step.joinsPrevious) {
      runNow(next, owed);
      return;
    }
    if (step.decidedWhenScheduled && !holds(next)) continue;
    owner_.invoke(step.name, owed);
    return;
  }
}

}  // namespace rb
