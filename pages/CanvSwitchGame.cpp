/*
 * Fills the page table from canv_groups at awake, taking each page's animator and AnimDisable from
 * the object that carries the group.
 */
#include "pages/CanvSwitchGame.h"

#include <stdexcept>

#include "pages/AnimDisable.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace rb {

CanvSwitchGame::CanvSwitchGame() : PageSwitcher(true) { bindSwitch(); }

void CanvSwitchGame::awake() {
  if (canv_groups.size() > static_cast<std::size_t>(kMaxPages)) throw std::length_error("CanvSwitchGame: too many pages");
  pages_.clear();
  for (CanvasGroup* group : canv_groups) {
    GameObject& page = group->gameObject();
    // Either component may be absent, as PageSwitcher tests both before use.
    pages_.push_back(Page{page.getComponent<Animator>(), page.getComponent<AnimDisable>(), group});
  }
}

}  // namespace rb
