/*
 * Fills the page table from anims at awake, so a page's number is its index in that list.
 */
#include "pages/CanvSwitch.h"

#include <stdexcept>

#include "pages/AnimDisable.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace rb {

CanvSwitch::CanvSwitch() : PageSwitcher(false) { bindSwitch(); }

void CanvSwitch::awake() {
  if (anims.size() > static_cast<std::size_t>(kMaxPages)) throw std::length_error("CanvSwitch: too many pages");
  pages_.clear();
  // A null entry still takes a slot, so later page numbers do not shift.
  for (Animator* anim : anims)
    pages_.push_back(Page{anim, anim ? anim->gameObject().getComponent<AnimDisable>() : nullptr, nullptr});
}

}  // namespace rb
