/*
 * Opens the options over a menu page, turns through them and gives the menu page back on closing.
 * show_options remembers the page and camera pose that hide_options restores, and open_ keeps the
 * two calls paired. Two page tables are in play: the option pages held here, and those of the
 * scene's CanvSwitch, reached through switchMenuPage. awake must fill the option pages before
 * start checks the stored page number against their count.
 */
#include "pages/CanvSwitchOptions.h"

#include <stdexcept>
#include <string>

#include "audio/AudioManager.h"
#include "pages/AnimDisable.h"
#include "pages/CameraFollowMenu.h"
#include "pages/CanvSwitch.h"
#include "pages/MenuHost.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "store/Records.h"

namespace rb {

CanvSwitchOptions::CanvSwitchOptions() : PageSwitcher(true) {
  bindWithArgs("show_options", [this](const CallArgs& a) { show_options(a.integer(0)); });
  bind("hide_options", [this] { hide_options(); });
  bind("left_options", [this] { left_options(); });
  bind("right_options", [this] { right_options(); });
}

void CanvSwitchOptions::awake() {
  if (canv_groups.size() > static_cast<std::size_t>(kMaxPages)) throw std::length_error("CanvSwitchOptions: too many pages");
  registerInstance(*this);
  pages_.clear();
  for (CanvasGroup* group : canv_groups) {
    GameObject& page = group->gameObject();
    pages_.push_back(Page{page.getComponent<Animator>(), page.getComponent<AnimDisable>(), group});
  }
}

void CanvSwitchOptions::start() {
  // A stored page that no longer exists (fewer pages in this build) opens the first one.
  const int stored = Records::getInt(key::settings::optionsPage);
  option_page_ = stored >= 0 && stored < pageCount() ? stored : 0;
  showControls();
}

void CanvSwitchOptions::show_options(int fromPage) {
  // A second call while open would overwrite fromPage_ and fromPose_ with the options' own view,
  // and closing could not go back.
  if (pages_.empty() || open_) return;
  blockMenuInput();
  if (auto* audio = AudioManager::Instance()) audio->playGeneric();
  fromPage_ = fromPage;
  // Read before poseCamera below changes the current pose.
  if (auto* camera = CameraFollowMenu::Instance()) fromPose_ = camera->currentPose();
  // The map and the hub are hidden together here and come back together in hide_options.
  if (fromPage == kMapPage) {
    switchMenuPage(kMapPage, kNoPage);
    switchMenuPage(kHubPage, kNoPage);
  } else {
    switchMenuPage(fromPage, kNoPage);
  }
  open_ = true;
  if (controls != nullptr) controls->setActive(true);
  showPage(option_page_);
  showControls();
  poseCamera(option_page_);
}

void CanvSwitchOptions::hide_options() {
  if (!open_) return;
  blockMenuInput();
  if (auto* audio = AudioManager::Instance()) audio->playCancel();
  if (fromPage_ == kMapPage) {
    switchMenuPage(kNoPage, kMapPage);
    switchMenuPage(kNoPage, kHubPage);
  } else {
    switchMenuPage(kNoPage, fromPage_);
  }
  // Back to where the camera looked from: the map's stage, or the title view.
  if (auto* camera = CameraFollowMenu::Instance()) camera->setMenuAnim(fromPose_.empty() ? "title" : fromPose_);
  // The page number is stored on closing, not at each turn.
  Records::setText(key::settings::optionsPage, std::to_string(option_page_));
  hidePage(option_page_);
  if (controls != nullptr) controls->setActive(false);
  open_ = false;
}

void CanvSwitchOptions::left_options() {
  // From page 3, page 3 plays "right_hide" while page 2 plays "left_show". Paging stops at the
  // ends and does not wrap.
  if (open_ && option_page_ > 0) turnTo(option_page_ - 1, "right_hide", "left_show");
}

void CanvSwitchOptions::right_options() {
  if (open_ && option_page_ + 1 < pageCount()) turnTo(option_page_ + 1, "left_hide", "right_show");
}

void CanvSwitchOptions::turnTo(int page, const char* hideState, const char* showState) {
  if (auto* audio = AudioManager::Instance()) audio->playGeneric();
  hidePage(option_page_, hideState);
  // The number changes between hiding and showing, since the arrows and the camera pose below must
  // follow the new page.
  option_page_ = page;
  showPage(option_page_, showState);
  showControls();
  poseCamera(option_page_);
}

void CanvSwitchOptions::showControls() {
  if (left_control != nullptr) left_control->setActive(option_page_ > 0);
  // With 4 pages the right arrow shows on pages 0 to 2. With no pages both arrows are hidden.
  if (right_control != nullptr) right_control->setActive(option_page_ + 1 < pageCount());
}

void CanvSwitchOptions::blockMenuInput() {
  if (MenuHost* menu = MenuHost::of(scene())) {
    menu->setupEvent(false);
    // Without this second call the input blocked above would not be released from here.
    menu->setupEventDelay();
  }
}

void CanvSwitchOptions::switchMenuPage(int from, int to) {
  auto* menuPages = scene().findComponent<CanvSwitch>();
  if (menuPages == nullptr) return;
  // Page numbers that CanvSwitch does not have are filtered out, because page() throws on them.
  // kNoPage passes, as it stands for the empty side of a switch.
  const auto usable = [menuPages](int page) {
    return page == kNoPage || (page >= 0 && page < menuPages->pageCount() && menuPages->page(page).anim != nullptr);
  };
  // Equal numbers are refused, which also rules out kNoPage on both sides.
  if (usable(from) && usable(to) && from != to) menuPages->switch_page_go_fast(from, to);
}

void CanvSwitchOptions::poseCamera(int page) {
  auto* camera = CameraFollowMenu::Instance();
  if (camera == nullptr) return;
  const std::string pose = "opt" + std::to_string(page);
  // Asking hasPose first keeps the camera still for an option page without a pose, without the log
  // line setMenuAnim would write.
  if (camera->hasPose(pose)) camera->setMenuAnim(pose);
}

}  // namespace rb
