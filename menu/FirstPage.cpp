/*
 * Picks the menu's opening page and the steps that go with it. show() goes to the hub or the title
 * page and then gives any store notice, while leaveTitleForHub() closes the title page first and
 * joins the same hub path. Stored records decide the language, the sign-in and what the hub
 * presents. The scene's helpers are looked up at each use and skipped when missing.
 */
#include "menu/FirstPage.h"

#include "localization/LangSelection.h"
#include "menu/GooglePlay.h"
#include "menu/MenuActions.h"
#include "menu/QualityCheck.h"
#include "menu/RaceLoading.h"
#include "menu/RewardedVideo.h"
#include "menu/SkyFog.h"
#include "pages/CameraFollowMenu.h"
#include "pages/MenuHost.h"
#include "pages/PageSwitcher.h"
#include "progression/GoalsManager.h"
#include "progression/InfoPopup.h"
#include "progression/NewLevel.h"
#include "store/Records.h"
#include "store/StoreNotice.h"

namespace rb {

void FirstPage::chooseLanguage() {
  auto* language = actions_.owner().scene().findComponent<LangSelection>();
  // A tutorial stage other than 0 means an earlier start got somewhere: the stored language is
  // used, and sign-in is tried only if the last one succeeded. Stage 0 tries it regardless.
  if (Records::getInt(key::settings::tutorialStage) != 0) {
    if (language != nullptr) language->selectedLanguage();
    if (Records::getFlag(key::settings::signedIn)) signInAtStart();
  } else {
    if (language != nullptr) language->systemLanguage();
    signInAtStart();
    if (auto* check = actions_.owner().scene().findComponent<QualityChecker>()) check->StartUpdate();
  }
}

void FirstPage::signInAtStart() {
  if (GooglePlay* games = GooglePlay::Instance()) games->gp_LoginStart();
}

void FirstPage::show() {
  if (auto* sky = SkyFog::Instance()) sky->startAnimation();
  if (actions_.owner().time().realtimeSinceStartup() > kReturnAfterSeconds && RaceLoading::trainingDone()) {
    goToHub(true);
  } else {
    actions_.switchPage(PageSwitcher::kNoPage, MenuHost::kTitlePage);
    video_.updateButton();
  }
  showStoreNotice();
}

void FirstPage::leaveTitleForHub() {
  actions_.switchPage(MenuHost::kTitlePage, PageSwitcher::kNoPage);
  goToHub(false);
}

void FirstPage::goToHub(bool fromStartPage) {
  actions_.switchPage(PageSwitcher::kNoPage, MenuHost::kHubPage);
  if (auto* camera = CameraFollowMenu::Instance(); camera != nullptr && camera->hasPose("main")) camera->setMenuAnim("main");
  // A new level takes the hub entry for itself: the goals are not refreshed and the video button
  // is not updated in that case.
  if (Records::getFlag(key::flags::levelGained)) {
    if (auto* present = NewLevel::Instance()) present->showNewLevel();
    return;
  }
  if (auto* goals = GoalsManager::Instance()) goals->refreshAllGoals();
  if (fromStartPage) video_.updateButton();
}

// A reset or unsaved progress is said on screen, once per run, not only in the log.
void FirstPage::showStoreNotice() {
  auto* notice = actions_.service<StoreNotice>();
  auto* info = InfoPopup::Instance();
  // Both are checked before take(), so a notice is not taken while there is no popup to show it.
  if (notice == nullptr || info == nullptr) return;
  if (const auto textId = notice->take()) info->showInfo(*textId);
}

}  // namespace rb
