/*
 * Each frame while the autoplay switch is on, reads the gate and the ready state to choose a
 * panel, then presses its button through the UI. Once the race is over or being left it does
 * nothing. No progress is stored apart from the count of accepted taps, so a press that is refused
 * is tried again on the next frame.
 */
#include "race/flow/RaceAutoStart.h"

#include "pages/CanvSwitchGame.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiButton.h"
#include "race/flow/MenuInGame.h"
#include "race/flow/ReadyManager.h"
#include "race/flow/start_place.h"

namespace rb {

// The page must be shown and fully faded in (alpha 1) first; a tap the button refuses is not
// counted.
bool RaceAutoStart::tapWhenUp(int page, const char* buttonPath) {
  auto* pages = scene().findComponent<CanvSwitchGame>();
  if (pages == nullptr || !pages->pageShown(page) || pages->page(page).group == nullptr ||
      pages->page(page).group->alpha() < 1.0f)
    return false;
  GameObject* object = scene().find(buttonPath);
  UiButton* button = object != nullptr ? object->getComponent<UiButton>() : nullptr;
  if (button == nullptr || !button->tap()) return false;
  ++taps_;
  return true;
}

void RaceAutoStart::update() {
  const auto* autoplay = engine().services().find<RaceAutoplaySwitch>();
  if (autoplay == nullptr || !autoplay->on) return;
  if (auto* menu = MenuInGame::Instance(); menu != nullptr && (menu->leaving() || menu->isOver())) return;
  auto* ready = ReadyManager::Instance();
  if (ready == nullptr) return;
  if (auto* gate = start_place::Instance(); gate != nullptr && gate->released()) {
    // A training stop on the course: continue once it has frozen the game, as a player would.
    if (time().timeScale() == 0.0) tapWhenUp(ReadyManager::kDescPage, "RaceCanvas/Desc/Button");
    return;
  }
  // Both pages are tried in the same frame; the one that is not up returns false without effect.
  if (!ready->getIsReady()) tapWhenUp(ReadyManager::kReadyPage, "RaceCanvas/Ready/Start");
  tapWhenUp(ReadyManager::kDescPage, "RaceCanvas/Desc/Button");
}

}  // namespace rb
