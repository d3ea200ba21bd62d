/*
 * Loads a scene in the background and holds the switch until load() is called. loadScene() arms
 * the flags and enables the component, update() watches the progress and then disables it again,
 * and load() starts the fade and schedules activate(). ao_ is the shared handle: while it is null,
 * the later steps do nothing.
 */
#include "menu/LoadManager.h"

#include "pages/CameraFollowMenu.h"
#include "pages/CanvSwitch.h"
#include "menu/MenuGame.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiButton.h"
#include "services/Analytics.h"

namespace rb {

LoadManager::LoadManager() {
  bindWithArgs("loadScene", [this](const CallArgs& a) { loadScene(a.text(0)); });
  bind("load", [this] { load(); });
  bind("loadCloudSave", [this] { loadCloudSave(); });
  // load() schedules this step by name, so the string must match the one given to invoke() and
  // isInvoking().
  bind("Activate", [this] { activate(); });
}

void LoadManager::awake() {
  registerInstance(*this);
  setEnabled(false);  // idle until asked to load
  if (but_continue != nullptr) but_continue->interactable = false;
}

void LoadManager::loadScene(std::string_view name) {
  time().setTimeScale(1);
  ao_ = engine().loadSceneAsync(name);
  // ao_ is now null, so load() refuses even if isFinish_ is still true from an earlier load.
  if (ao_ == nullptr) {
    log().error("loading: no scene \"" + std::string(name) + "\"");
    return;
  }
  ao_->allowSceneActivation = false;
  isFinish_ = false;
  checking_ = true;
  if (but_continue != nullptr) but_continue->interactable = false;
  setEnabled(true);
}

void LoadManager::update() {
  if (!checking_ || ao_ == nullptr) return;
  // Reached one frame after the progress hit 0.9: that frame only sets isFinish_, and this one
  // updates the page and ends the polling.
  if (isFinish_) {
    checking_ = false;
    setEnabled(false);
    if (load_indicator != nullptr) load_indicator->setTrigger("hide");
    if (but_continue != nullptr) but_continue->interactable = true;
    return;
  }
  if (ao_->progress() >= kReadyProgress) isFinish_ = true;
}

void LoadManager::load() {
  // The continue button is unusable until then; a script or a stray call cannot switch early.
  if (ao_ == nullptr || !isFinish_ || isInvoking("Activate")) return;
  if (auto* analytics = engine().services().find<Analytics>()) analytics->flush();
  // A scene with no such page switcher, or with too few pages, skips this and still fades and
  // switches.
  if (auto* pages = scene().findComponent<CanvSwitch>(); pages != nullptr && pages->pageCount() > MenuGame::kLoadingPage)
    pages->switch_page_go_fast(MenuGame::kLoadingPage, PageSwitcher::kNoPage);
  if (auto* camera = CameraFollowMenu::Instance()) camera->fadeOut(kFadeSeconds);
  // At 0.55 s the 0.5 s fade has 0.05 s to spare. Until then isInvoking() turns further presses
  // away.
  invoke("Activate", kActivateDelay);
}

void LoadManager::activate() {
  if (ao_ != nullptr) ao_->allowSceneActivation = true;
}

void LoadManager::loadCloudSave() { engine().loadScene(MenuGame::kSceneName); }

void LoadManager::onDestroy() {
  // A background load this scene started and never switched to must not switch later.
  if (ao_ != nullptr && !ao_->isDone()) ao_->allowSceneActivation = false;
}

}  // namespace rb
