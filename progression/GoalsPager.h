#pragma once
// The goals page shows its forty rows in sets: previous and next step through them. Rows off
// the current set are transparent and take no touches (they stay active, so the goal walk
// still updates them).
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace rb {

class CanvasGroup;
class UiButton;
class UiText;

class GoalsPager : public Component {
  RB_COMPONENT(GoalsPager)

 public:
  std::vector<CanvasGroup*> rows;  // by goal
  int perSet = 8;
  UiText* label = nullptr;  // "2 / 5"
  UiButton* previous = nullptr;
  UiButton* next = nullptr;

  int set() const { return set_; }
  int setCount() const;
  void showSet(int set);
  void nextSet() { showSet(set_ + 1); }
  void previousSet() { showSet(set_ - 1); }

  GoalsPager();
  void awake() override;

 private:
  int set_ = 0;
};

}  // namespace rb
