/*
 * Splits the goal rows into fixed-size sets and shows one set at a time through each row's alpha
 * and touch flags. Every move ends in showSet, which also refreshes the label and both arrows.
 */
#include "progression/GoalsPager.h"

#include <algorithm>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"

namespace rb {

GoalsPager::GoalsPager() {
  bind("nextSet", [this] { nextSet(); });
  bind("previousSet", [this] { previousSet(); });
  bindWithArgs("showSet", [this](const CallArgs& a) { showSet(a.integer(0)); });
}

void GoalsPager::awake() { showSet(0); }

int GoalsPager::setCount() const {
  const int count = static_cast<int>(rows.size());
  // Rounds up so that a part-filled last set counts: 40 rows at 8 give 5 sets, 41 give 6. No rows
  // still give one set, which keeps the clamp in showSet valid.
  return perSet > 0 ? std::max(1, (count + perSet - 1) / perSet) : 1;
}

void GoalsPager::showSet(int set) {
  set_ = std::clamp(set, 0, setCount() - 1);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const bool shown = static_cast<int>(i) / std::max(1, perSet) == set_;
    if (CanvasGroup* row = rows[i]) {
      row->setAlpha(shown ? 1.0f : 0.0f);
      row->interactable = shown;
      row->blocksRaycasts = shown;
    }
  }
  if (label != nullptr) label->text = std::to_string(set_ + 1) + " / " + std::to_string(setCount());
  if (previous != nullptr) previous->interactable = set_ > 0;
  if (next != nullptr) next->interactable = set_ + 1 < setCount();
}

}  // namespace rb
