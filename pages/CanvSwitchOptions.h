#pragma once
// The the menu's options pages: up to 10 pages given by their transparency
// groups; showing a page also makes it fully opaque. Its own paging (left, right, open, close)
// belongs to the settings screen.
#include <vector>

#include "pages/PageSwitcher.h"

namespace rb {

class CanvSwitchOptions : public PageSwitcher {
  RB_COMPONENT(CanvSwitchOptions)

 public:
  static constexpr int kMaxPages = 10;
  CanvSwitchOptions();

  std::vector<CanvasGroup*> canv_groups;  // the pages, by number (scene content)

  void awake() override;
  bool isMainPageSet() const override { return false; }
};

}  // namespace rb
