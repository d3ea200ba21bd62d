#pragma once
// The every race scene's page switcher: up to 9 pages given by their transparency
// groups; showing a page also makes it fully opaque.
#include <vector>

#include "pages/PageSwitcher.h"

namespace rb {

class CanvSwitchGame : public PageSwitcher {
  RB_COMPONENT(CanvSwitchGame)

 public:
  static constexpr int kMaxPages = 9;
  CanvSwitchGame();

  std::vector<CanvasGroup*> canv_groups;  // the pages, by number (scene content)

  void awake() override;
};

}  // namespace rb
