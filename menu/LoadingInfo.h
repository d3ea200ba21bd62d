#pragma once
// The loading page's tip: new tips first, in order, then the known ones in rotation. The 36
// tip states persist in plain record 23 under "01" to "36".
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class LoadingInfo : public Component, public SingleInstance<LoadingInfo> {
  RB_COMPONENT(LoadingInfo)

 public:
  static constexpr int kTips = 36;

  void showHelp();
  int getHelpIndex(int index) const;  // tip number 1 to 36
  void setHelpIndex(int index, int value);
  void setFollowUsSprite(std::string_view sprite);

  void awake() override;
};

}  // namespace rb
