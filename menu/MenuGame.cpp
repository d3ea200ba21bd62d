/*
 * Connects names used by buttons, animator events and the console to methods, and passes most of
 * the work to collaborators. The constructor binds the names, awake() publishes the instance and
 * prepares badges and video, and start() shows the stored state and delays the first page. The
 * sub-pages and the back key share one input block, so both act on the same touch blocker.
 */
#include "menu/MenuGame.h"

#include "audio/AudioManager.h"
#include "pages/CanvSwitch.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace rb {

// Binding happens at construction, so the names exist before awake() and start() run; start()
// relies on this when it invokes "start_page" by name.
MenuGame::MenuGame() {
  bindPagesAndRaces();
  bindRewardsAndSettings();
  bindInputAndQuit();
}

// The strings are the interface to callers by name. Renaming a method is harmless as long as its
// string stays the same.
void MenuGame::bindPagesAndRaces() {
  // Bindings with arguments read them by position, here the level number as the first one.
  bindWithArgs("load", [this](const CallArgs& a) { load(a.integer(0)); });
  bind("start_game", [this] { start_game(); });
  bind("start_page", [this] { start_page(); });
  bind("showGoals", [this] { showGoals(); });
  bind("hideGoals", [this] { hideGoals(); });
  bind("showUpgrade", [this] { showUpgrade(); });
  bind("hideUpgrade", [this] { hideUpgrade(); });
  bind("showCart", [this] { showCart(); });
  bind("hideCart", [this] { hideCart(); });
  bind("showColor", [this] { showColor(); });
  bind("hideColor", [this] { hideColor(); });
  bind("showCloudSave", [this] { showCloudSave(); });
  bind("hideCloudSave", [this] { hideCloudSave(); });
  bind("showSpecInfo", [this] { showSpecInfo(); });
  bind(RaceLoading::kLoadCall, [this] { races_.loadNow(); });
  bind("playIntro", [this] { playIntro(); });
}

void MenuGame::bindRewardsAndSettings() {
  bind("showAdsVideo", [this] { showAdsVideo(); });
  bind("unblockAdsVideo", [this] { unblockAdsVideo(); });
  bind("openFollowUsEng", [this] { openFollowUsEng(); });
  bind("openFollowUsRus", [this] { openFollowUsRus(); });
  bindWithArgs("openURL", [this](const CallArgs& a) { openURL(a.text(0)); });
  bind("hideTryForFree", [this] { hideTryForFree(); });
  bind("hideTryForFreeUpg", [this] { hideTryForFreeUpg(); });
  bindWithArgs("setQuality", [this](const CallArgs& a) { setQuality(a.text(0)); });
  bindWithArgs("setVision", [this](const CallArgs& a) { setVision(a.text(0)); });
  bind("setControl1", [this] { setControl1(); });
  bind("setControl2", [this] { setControl2(); });
  bind("changeVolumeSound", [this] { changeVolumeSound(); });
  bind("changeVolumeMusic", [this] { changeVolumeMusic(); });
}

void MenuGame::bindInputAndQuit() {
  bindWithArgs("setupEvent", [this](const CallArgs& a) { setupEvent(a.flag(0)); });
  bind("setupEventDelay", [this] { setupEventDelay(); });
  // The constant is the one releaseLater() passes to invoke(), so a block's delayed release
  // arrives here. With a different string the block would not be lifted by its timer.
  bind(MenuInputBlock::kReleaseCall, [this] { input_.release(); });
  bindWithArgs("setupEventBlockInput", [this](const CallArgs& a) { setupEventBlockInput(a.flag(0)); });
  bind("CancelAppQuit", [this] { CancelAppQuit(); });
  bind("AppQuit", [this] { AppQuit(); });
}

// Created: the instance, the badges' state machines, the advertising service. (The window
// runner already paces frames at 60 per second.)
void MenuGame::awake() {
  // Registered first, so that code reached from the calls below can already find the menu through
  // Instance().
  registerInstance(*this);
  badges_.findAnimators();
  log().info("Desktop Platform");
  video_.initialize();
}

// The language is chosen before the first page is requested. That page comes 0.15 s later through
// the bound name "start_page", which leads to firstPage_.show().
void MenuGame::start() {
  settings_.showStoredVolumes();
  firstPage_.chooseLanguage();
  followUs_.showBadges();
  badges_.decide();
  invoke("start_page", kFirstPageDelay);
  reminder_.schedule();
}

// The back key works only while the menu's input is not blocked (a block switches this off).
void MenuGame::update() { backKey_.update(); }

// A scene can end during a block, before the delayed release has run, so the input block gets its
// own chance to clean up here.
void MenuGame::onDestroy() {
  input_.sceneEnded();
  video_.sceneEnded();
}

// The first page and races.
void MenuGame::start_page() { firstPage_.show(); }
void MenuGame::showStoreNotice() { firstPage_.showStoreNotice(); }

void MenuGame::start_game() {
  // A second press while a race is about to load is dropped before the sound, so it can neither
  // start another load nor leave the title page.
  if (races_.loading()) return;
  actions_.sound(&AudioManager::playGeneric);
  // Finished training leads from the title page to the hub; otherwise the same button starts the
  // training race.
  if (RaceLoading::trainingDone()) firstPage_.leaveTitleForHub();
  else races_.startTraining();
}

void MenuGame::load(int level_number) { races_.load(level_number); }
void MenuGame::playIntro() { races_.playIntro(); }
std::string MenuGame::levelSceneName(int level_number) { return RaceLoading::levelSceneName(level_number); }

// Sub-pages of the hub.
void MenuGame::showGoals() { subPages_.open(kGoalsPage); }
void MenuGame::hideGoals() { subPages_.close(kGoalsPage); }
void MenuGame::showUpgrade() { subPages_.open(kUpgradePage); }
void MenuGame::hideUpgrade() { subPages_.close(kUpgradePage); }
void MenuGame::showCart() { subPages_.open(kCardsPage); }
void MenuGame::hideCart() { subPages_.close(kCardsPage); }
void MenuGame::showColor() { subPages_.openColor(); }
void MenuGame::hideColor() { subPages_.close(kColorPage); }
void MenuGame::showCloudSave() { subPages_.openCloudSave(); }
void MenuGame::hideCloudSave() { subPages_.closeCloudSave(); }
void MenuGame::showSpecInfo() { subPages_.showSpecInfo(); }

// Rewards.
bool MenuGame::videoUsable() const { return video_.usable(); }
void MenuGame::showAdsVideo() { video_.show(); }
void MenuGame::unblockAdsVideo() { video_.setUsable(true); }
// Both languages share one method, where true selects the English page and false the Russian one.
void MenuGame::openFollowUsEng() { followUs_.open(true); }
void MenuGame::openFollowUsRus() { followUs_.open(false); }
void MenuGame::openURL(std::string_view url) { followUs_.openUrl(url); }
void MenuGame::hideTryForFree() { badges_.hideCardsOffer(); }
void MenuGame::hideTryForFreeUpg() { badges_.hideUpgradeOffer(); }

// Settings.
void MenuGame::setQuality(std::string_view x) { settings_.setQuality(x); }
void MenuGame::setVision(std::string_view x) { settings_.setVision(x); }
// These two names carry no argument, so each fixes the value, "1" or "2", that it hands to the
// shared setter as text.
void MenuGame::setControl1() { settings_.setControl("1"); }
void MenuGame::setControl2() { settings_.setControl("2"); }
void MenuGame::changeVolumeSound() { settings_.storeSoundVolume(); }
void MenuGame::changeVolumeMusic() { settings_.storeMusicVolume(); }

// Input blocking and quitting.
void MenuGame::setupEvent(bool x) { input_.setEnabled(x); }
void MenuGame::setupEventDelay() { input_.releaseLater(); }
void MenuGame::setupEventBlockInput(bool x) { input_.setBlockerUp(x); }
void MenuGame::CancelAppQuit() { backKey_.cancelQuit(); }
void MenuGame::AppQuit() { backKey_.quit(); }

bool MenuGame::pageBuilt(int page) const {
  const auto* pages = scene().findComponent<CanvSwitch>();
  // The order of the tests matters: the null test guards pageCount(), and the range test guards
  // the page() call below. With 5 pages, indices 0 to 4 pass.
  if (pages == nullptr || page < 0 || page >= pages->pageCount()) return false;
  const Animator* anim = pages->page(page).anim;
  // Stricter than the test in MenuActions::switchPage(), which accepts any page with an animator:
  // here the animator's object must also have children, so an empty page counts as not built.
  return anim != nullptr && !anim->gameObject().children().empty();
}

}  // namespace rb
