#pragma once
// A sequence of steps run as named delayed calls of their owner, written as a table instead of
// a chain of calls that each schedule the next. A step that does something (its condition
// holds) schedules the next step after its own delay; a step with nothing to do hands on to
// the next at once, as if it were not there, so a delay still owed from an earlier step holds.
//
// Two kinds of steps need a word:
//   joinsPrevious         runs in the same moment as the step before it, even when that step
//                         did something (its delay is then owed by this step, or passed on);
//   decidedWhenScheduled  its condition is asked when it would be scheduled, so a step that
//                         will not happen is never pending (branches: one of two steps runs);
//                         when it comes due, or is called by name, it just runs.
// Every other step asks its condition when it comes due. The names are bound on the owner, so
// the console and tests can call a step by name, and isInvoking tells what is pending.
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace rb {

class Component;

class DelayedSteps {
 public:
  struct Step {
    std::string_view name;
    double delay = 0.0;                   // s, from this step (when it did something) to the next
    std::function<bool()> condition;      // empty: always
    std::function<void()> action;
    bool joinsPrevious = false;
    bool decidedWhenScheduled = false;
  };

  // Binds every step's name on `owner`; the table is fixed from here on.
  DelayedSteps(Component& owner, std::vector<Step> steps);
  DelayedSteps(const DelayedSteps&) = delete;
  DelayedSteps& operator=(const DelayedSteps&) = delete;

  // Schedules the first step after `delay` seconds (0 or less: at once).
  void start(double delay);

 private:
  void due(std::size_t index);
  void runNow(std::size_t index, double owed);
  void perform(std::size_t index);
  // Goes on after step `index` (none: before the first) with `owed` seconds still to wait.
  void advance(std::optional<std::size_t> index, double owed);
  bool holds(std::size_t index) const;

  Component& owner_;
  std::vector<Step> steps_;
};

}  // namespace rb
