#pragma once
// The popup that presents a gained player level and pays its gold reward.
#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class NewLevel : public Component, public SingleInstance<NewLevel> {
  RB_COMPONENT(NewLevel)

 public:
  void showNewLevel();
  void closeInfo();

  void awake() override;
};

}  // namespace rb
