/*
 * Forwards each call to the menu host, the page switcher or a single instance, looked up afresh
 * every time, so a manager that appears later is found without any setup. Nothing is remembered
 * between calls: whoever blocks input also has to call one of the two releases.
 */
#include "progression/MenuCalls.h"

#include <string>

#include "audio/AudioManager.h"
#include "pages/CameraFollowMenu.h"
#include "pages/CanvSwitch.h"
#include "pages/MenuHost.h"
#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "race/flow/gold_scores.h"
#include "store/ValueSeparator.h"

namespace rb::menu_calls {

void blockInput(Component& from) {
  if (MenuHost* menu = MenuHost::of(from.scene())) menu->setupEvent(false);
}

void releaseInputLater(Component& from) {
  if (MenuHost* menu = MenuHost::of(from.scene())) menu->setupEventDelay();
}

void releaseInputNow(Component& from) {
  if (MenuHost* menu = MenuHost::of(from.scene())) menu->setupEvent(true);
}

void switchPage(Component& from, int fromPage, int toPage) {
  auto* pages = from.scene().findComponent<CanvSwitch>();
  if (pages == nullptr) return;
  // With five pages, 0 to 4 and kNoPage pass. Both pages are checked before the switch, so a bad
  // target does not close the page being left.
  const int count = pages->pageCount();
  // A page the switcher does not hold (a scene without that page) is left alone.
  const auto held = [count](int page) { return page == PageSwitcher::kNoPage || (page >= 0 && page < count); };
  if (!held(fromPage) || !held(toPage)) return;
  pages->switch_page_go_fast(fromPage, toPage);
}

void cameraPose(Component&, std::string_view pose) {
  if (CameraFollowMenu* camera = CameraFollowMenu::Instance()) camera->setMenuAnim(pose);
}

// play points to a member function and must not be null; it is called only when the manager
// exists.
void sound(Component&, void (AudioManager::*play)()) {
  if (AudioManager* audio = AudioManager::Instance()) (audio->*play)();
}

void goldPopUp(Component&, long long amount) {
  if (gold_scores* popup = gold_scores::Instance())
    popup->getGold(ValueSeparator::getSeparatedValue(std::to_string(amount)));
}

// No menu host gives false, the same answer as for a page that is not built.
bool pageBuilt(Component& from, int page) {
  const MenuHost* menu = MenuHost::of(from.scene());
  return menu != nullptr && menu->pageBuilt(page);
}

}  // namespace rb::menu_calls
