/*
 * Passes the world map's requests on to the page switcher, menu camera, menu host and games
 * service. Each target is looked up at the time of the call, and a missing one turns the request
 * into no action, or into false for signedIn.
 */
#include "progression/MapActions.h"

#include "pages/CameraFollowMenu.h"
#include "pages/CanvSwitch.h"
#include "pages/MenuHost.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "services/GamesService.h"

namespace rb {

void MapActions::switchPage(int from, int to) {
  if (pages_ == nullptr) return;
  const int count = pages_->pageCount();
  // kNoPage is accepted on either side, for opening without leaving a page or closing without
  // entering one. With 30 pages, 29 is the last valid number.
  const bool fromOk = from == CanvSwitch::kNoPage || (from >= 0 && from < count);
  const bool toOk = to == CanvSwitch::kNoPage || (to >= 0 && to < count);
  if (fromOk && toOk) pages_->switch_page_go_fast(from, to);
}

void MapActions::cameraPose(const std::string& pose) {
  if (CameraFollowMenu* camera = CameraFollowMenu::Instance()) camera->setMenuAnim(pose);
}

void MapActions::blockInput() {
  if (MenuHost* menu = MenuHost::of(owner_.scene())) menu->setupEvent(false);
}

void MapActions::releaseInput() {
  if (MenuHost* menu = MenuHost::of(owner_.scene())) menu->setupEventDelay();
}

bool MapActions::signedIn() const {
  const GamesService* games = owner_.engine().services().find<GamesService>();
  return games != nullptr && games->isSignedIn();
}

}  // namespace rb
