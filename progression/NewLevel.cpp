/*
 * Opens the level present and pays for it when it is closed. showNewLevel raises open_, enables
 * the present's collider and brings up the page; closeInfo pays only while open_ is set, then
 * clears the gained-level flag, leaves the page and starts the goals refresh after a delay.
 */
#include "progression/NewLevel.h"

#include <string>

#include "audio/AudioManager.h"
#include "pages/MenuHost.h"
#include "pages/PageSwitcher.h"
#include "platform/physics/Collider.h"
#include "platform/ui/UiText.h"
#include "progression/GoalsManager.h"
#include "progression/InfoPopup.h"
#include "progression/MenuCalls.h"
#include "store/Records.h"
#include "store/SavingManager.h"

namespace rb {

NewLevel::NewLevel() {
  bind("showNewLevel", [this] { showNewLevel(); });
  bind("closeInfo", [this] { closeInfo(); });
  // The goals manager is looked up when the delayed call fires, so a scene without one simply
  // skips the refresh.
  bind("refreshAllGoals", [] {
    if (GoalsManager* goals = GoalsManager::Instance()) goals->refreshAllGoals();
  });
}

void NewLevel::awake() {
  registerInstance(*this);
  // The collider stays off until the popup opens, so a tap cannot reach a present that is not
  // shown.
  if (closeLvlBut != nullptr) closeLvlBut->setEnabled(false);
}

void NewLevel::showNewLevel() {
  open_ = true;
  menu_calls::sound(*this, &AudioManager::playPresent);
  if (level_text != nullptr) level_text->text = std::to_string(SavingManager::getCurrentLevel());
  if (closeLvlBut != nullptr) closeLvlBut->setEnabled(true);
  if (InfoPopup* popup = InfoPopup::Instance()) popup->showPresent();
  menu_calls::cameraPose(*this, "present");
  menu_calls::switchPage(*this, PageSwitcher::kNoPage, MenuHost::kNewLevelPage);
}

// Pays once per opening: a second close (a repeated tap) finds the popup closed.
void NewLevel::closeInfo() {
  if (!open_) return;
  open_ = false;
  menu_calls::sound(*this, &AudioManager::playSelect);
  menu_calls::sound(*this, &AudioManager::playPresent);
  if (closeLvlBut != nullptr) closeLvlBut->setEnabled(false);
  if (InfoPopup* popup = InfoPopup::Instance()) popup->openPresent();
  // The level is read at closing time: level 7 with 100 gold per level pays 700. It is widened
  // before the multiplication, so the product is formed as a long long.
  const long long reward =
      static_cast<long long>(SavingManager::getCurrentLevel()) * Records::getInt(key::flags::goldPerLevel);
  const long long gold = Records::getInt(key::profile::gold) + reward;
  Records::setInt(key::profile::gold, gold);
  Records::setFlag(key::flags::levelGained, false);
  menu_calls::goldPopUp(*this, reward);
  menu_calls::switchPage(*this, MenuHost::kNewLevelPage, PageSwitcher::kNoPage);
  invoke("refreshAllGoals", kGoalsDelay);
}

}  // namespace rb
