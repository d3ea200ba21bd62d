#pragma once
// The numbered pages of a screen and the one page-switch operation the screens share. A page is
// a panel with an animation state machine ("show", "hide"), an AnimDisable and, on race and
// options screens, a transparency group. Page 99 means no page. The switcher keeps no record of
// the current page: callers pass both numbers.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/PageSet.h"

namespace rb {

class AnimDisable;
class Animator;
class CanvasGroup;

class PageSwitcher : public Component, public PageSet {
 public:
  static constexpr int kNoPage = 99;

  struct Page {
    Animator* anim = nullptr;
    AnimDisable* disable = nullptr;
    CanvasGroup* group = nullptr;
  };

  void switch_page_go_fast(int fromPage, int toPage);
  void showPage(int page, const std::string& state = "show");
  void hidePage(int page, const std::string& state = "hide");

  int pageCount() const override { return static_cast<int>(pages_.size()); }
  bool pageShown(int page) const override;
  std::string pageName(int page) const override;

  const Page& page(int index) const { return pages_.at(static_cast<std::size_t>(index)); }

 protected:
  explicit PageSwitcher(bool setsTransparency);
  void bindSwitch();
  std::vector<Page> pages_;

 private:
  bool setsTransparency_;
};

}  // namespace rb
