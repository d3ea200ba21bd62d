#pragma once
// The menu's information popup (a text) and goal reward popup (a present that pays the goal's
// gold and resumes the goal walk).
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class InfoPopup : public Component, public SingleInstance<InfoPopup> {
  RB_COMPONENT(InfoPopup)

 public:
  void showInfo(std::string_view body);
  void showInfo2(int item);
  void showPresent();
  void openPresent();
  void closeInfo();

  void awake() override;
};

}  // namespace rb
