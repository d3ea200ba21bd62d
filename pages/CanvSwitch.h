#pragma once
// The menu scene's page switcher: up to 38 pages given by their animation state machines.
#include <vector>

#include "pages/PageSwitcher.h"

namespace rb {

class CanvSwitch : public PageSwitcher {
  RB_COMPONENT(CanvSwitch)

 public:
  static constexpr int kMaxPages = 38;
  CanvSwitch();

  std::vector<Animator*> anims;  // the pages, by number (scene content)

  void awake() override;
};

}  // namespace rb
