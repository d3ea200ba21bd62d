/*
 * Shows and hides numbered pages by playing states on their animators. A derived class fills
 * pages_ and calls bindSwitch, and switch_page_go_fast then leads to showPage and hidePage, which
 * also work on their own. A number outside pages_ throws from page(), except in pageShown, which
 * returns false.
 */
#include "pages/PageSwitcher.h"

#include "pages/AnimDisable.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/CanvasGroup.h"

namespace rb {

PageSwitcher::PageSwitcher(bool setsTransparency) : setsTransparency_(setsTransparency) {}

void PageSwitcher::bindSwitch() {
  bindWithArgs("switch_page_go_fast", [this](const CallArgs& a) { switch_page_go_fast(a.integer(0), a.integer(1)); });
}

void PageSwitcher::switch_page_go_fast(int fromPage, int toPage) {
  if (fromPage == kNoPage) {
    showPage(toPage);
  } else if (toPage == kNoPage) {
    hidePage(fromPage);
  } else {
    // If both numbers are the same, the hide state is played last and wins.
    showPage(toPage);
    hidePage(fromPage);
  }
}

void PageSwitcher::showPage(int index, const std::string& state) {
  const Page& p = page(index);
  if (p.disable != nullptr) p.disable->stopAnim();
  // A disabled animator would hold the first frame of the state, so it is enabled before play.
  if (p.anim != nullptr) p.anim->setEnabled(true);
  if (p.disable != nullptr) p.disable->startAnimChild();
  if (p.anim != nullptr) p.anim->play(state);
  if (setsTransparency_ && p.group != nullptr) p.group->setAlpha(1.0f);
}

void PageSwitcher::hidePage(int index, const std::string& state) {
  const Page& p = page(index);
  if (p.disable != nullptr) p.disable->stopAnimHide();
  if (p.anim != nullptr) p.anim->setEnabled(true);
  if (p.anim != nullptr) p.anim->play(state);
}

bool PageSwitcher::pageShown(int index) const {
  if (index < 0 || index >= pageCount()) return false;
  const Page& p = page(index);
  // The suffix also matches "left_show" and "right_show", and it holds from the start of the
  // state, not just once the page is fully in.
  return p.anim != nullptr && p.anim->currentState().ends_with("show");
}

std::string PageSwitcher::pageName(int index) const {
  const Page& p = page(index);
  if (p.anim != nullptr) return p.anim->gameObject().name();
  if (p.group != nullptr) return p.group->gameObject().name();
  return {};
}

}  // namespace rb
