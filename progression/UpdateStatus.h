#pragma once
// The menu hub's status bar: gold, experience, player level with the experience still needed,
// and the booster-card stocks.
#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class UpdateStatus : public Component, public SingleInstance<UpdateStatus> {
  RB_COMPONENT(UpdateStatus)

 public:
  void updateGold();
  void updateExp();
  void updateLvl();
  void updateCart1();
  void updateCart2();
  void updateCart3();
  void updateCart4();
  void updateCart5();
  void updateGoldDeduct();
  void updateGoldGet();

  void awake() override;
};

}  // namespace rb
