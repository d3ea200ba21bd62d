/*
 * Swaps the world map for a sub-page and back. open() and close() work as a pair through
 * stepAside_: the columns the first puts away are the ones the second brings back. openColor()
 * builds on open(), while the cloud page has its own pair, which leaves the map and the columns
 * alone.
 */
#include "menu/HubSubPages.h"

#include "audio/AudioManager.h"
#include "menu/MenuActions.h"
#include "menu/MenuInputBlock.h"
#include "pages/CameraFollowMenu.h"
#include "pages/MenuHost.h"
#include "pages/PageSwitcher.h"
#include "platform/core/GameObject.h"
#include "progression/InfoPopup.h"
#include "progression/MapsManager.h"
#include "menu/GooglePlay.h"
#include "services/GamesService.h"

namespace rb {

void HubSubPages::open(int page) {
  input_.blockBriefly();
  actions_.sound(&AudioManager::playGeneric);
  actions_.switchPage(PageSwitcher::kNoPage, page);
  if (auto* map = MapsManager::Instance()) map->hideWorldMap();
  for (GameObject* column : hubColumns_)
    if (column != nullptr && column->activeSelf()) {
      column->setActive(false);
      // Just the columns active now are noted, so one already hidden stays hidden after close(),
      // and a repeated open() adds none twice.
      stepAside_.push_back(column);
    }
}

void HubSubPages::close(int page) {
  input_.blockBriefly();
  actions_.sound(&AudioManager::playCancel);
  actions_.switchPage(page, PageSwitcher::kNoPage);
  if (auto* map = MapsManager::Instance()) map->showWorldMap();
  for (GameObject* column : stepAside_) column->setActive(true);
  stepAside_.clear();
}

void HubSubPages::openColor() {
  open(MenuHost::kColorPage);
  if (colorBall_ != nullptr) colorBall_->setActive(true);
  if (auto* camera = CameraFollowMenu::Instance()) camera->setMenuAnim("color");
}

void HubSubPages::openCloudSave() {
  const auto* games = actions_.service<GamesService>();
  // A missing service counts as signed out: sign-in is requested and the page stays as it is.
  if (games == nullptr || !games->isSignedIn()) {
    if (GooglePlay* gp = GooglePlay::Instance()) gp->gp_LoginCloud();
    return;
  }
  actions_.sound(&AudioManager::playGeneric);
  actions_.switchPage(MenuHost::kTitlePage, MenuHost::kCloudPage);
}

void HubSubPages::closeCloudSave() {
  actions_.sound(&AudioManager::playCancel);
  actions_.switchPage(MenuHost::kCloudPage, MenuHost::kTitlePage);
}

void HubSubPages::showSpecInfo() {
  if (auto* info = InfoPopup::Instance()) info->showInfo("info_spec");
}

}  // namespace rb
