/*
 * Turns a back press into a tap on a reachable close button or, failing that, the quit question.
 * askToQuit() records the input and blocker state before changing it, cancelQuit() puts that state
 * back, and quit() flushes analytics and saves the data before it asks the engine to stop.
 */
#include "menu/MenuBackKey.h"

#include "audio/AudioManager.h"
#include "menu/MenuActions.h"
#include "menu/MenuInputBlock.h"
#include "pages/PageSwitcher.h"
#include "pages/MenuHost.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiNavigation.h"
#include "services/Analytics.h"
#include "store/SavingManager.h"

namespace rb {

void MenuBackKey::update() {
  const auto* keys = actions_.service<Input>();
  if (keys == nullptr || !keys->backPressed() || state_.asking) return;
  if (pressCloseButton()) return;
  askToQuit();
}

bool MenuBackKey::pressCloseButton() {
  const auto* screen = actions_.service<Screen>();
  const int w = screen != nullptr ? screen->width : 1280;
  const int h = screen != nullptr ? screen->height : 720;
  for (UiButton* button : UiNavigation::reachable(actions_.owner().scene(), w, h))
    if (button->closesPage) return button->tap();
  return false;
}

void MenuBackKey::askToQuit() {
  state_.asking = true;
  const UiInput* ui = actions_.uiInput();
  // Both states must be read before the lines below overwrite them. A missing UI input counts as
  // enabled.
  state_.inputWasEnabled = ui == nullptr || ui->enabled;
  state_.blockerWasUp = input_.blockerUp();
  actions_.sound(&AudioManager::playSelect);
  actions_.switchPage(PageSwitcher::kNoPage, MenuHost::kQuitPage);
  if (auto* events = actions_.uiInput()) events->enabled = true;
  input_.setBlockerUp(true);
}

void MenuBackKey::cancelQuit() {
  // Without an open question the saved values are stale, and restoring them could change the input
  // state.
  if (!state_.asking) return;
  actions_.sound(&AudioManager::playCancel);
  actions_.switchPage(MenuHost::kQuitPage, PageSwitcher::kNoPage);
  if (auto* events = actions_.uiInput()) events->enabled = state_.inputWasEnabled;
  input_.setBlockerUp(state_.blockerWasUp);
  state_.asking = false;
}

void MenuBackKey::quit() {
  if (auto* analytics = actions_.service<Analytics>()) analytics->flush();
  actions_.sound(&AudioManager::playSelect);
  SavingManager::saveData();
  actions_.owner().log().info("menu: quit");
  actions_.owner().engine().requestQuit();
}

}  // namespace rb
