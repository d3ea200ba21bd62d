#pragma once
// The goals page: forty long-term goals with progress bars. Every return to the hub walks the
// goals, pauses at each newly reached one for its reward popup, then hands over to the map.
#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class GoalsManager : public Component, public SingleInstance<GoalsManager> {
  RB_COMPONENT(GoalsManager)

 public:
  static constexpr int kGoals = 40;

  void refreshAllGoals();
  void setRefresh(int x);
  void saveChanges();

  void awake() override;
};

}  // namespace rb
