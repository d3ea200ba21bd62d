/*
 * Starts a race in two steps. startTraining and load prepare the menu: they set loading_, bring up
 * the loading page, put the scene name in the menu's field, swap the ball record where needed and
 * schedule kLoadCall on the owner. The delayed loadNow then saves the records and hands that name
 * to the scene loader. loading_ is not cleared here, so load and playIntro do nothing once a race
 * is on its way.
 */
#include "menu/RaceLoading.h"

#include "audio/AudioManager.h"
#include "menu/BestTime.h"
#include "menu/LoadManager.h"
#include "menu/LoadingInfo.h"
#include "menu/MenuActions.h"
#include "pages/CameraFollowMenu.h"
#include "pages/MenuHost.h"
#include "pages/PageSwitcher.h"
#include "progression/MapsManager.h"
#include "store/Records.h"
#include "store/SavingManager.h"

namespace rb {

namespace {

// The loading tip that a level shows the first time it is played, 0 for none.
int firstVisitTip(int level_number) {
  switch (level_number) {
    case 5: return 13;
    case 8: return 14;
    case 10: return 29;
    case 16: return 16;
    case 19: return 24;
    default: return 0;
  }
}

void cameraToLoading() {
  if (auto* camera = CameraFollowMenu::Instance()) camera->setMenuAnim("load");
}

}  // namespace

bool RaceLoading::trainingDone() { return BestTime::exists(Records::getText(key::level::bestTime.of(0))); }

std::string RaceLoading::levelSceneName(int level_number) { return "level_" + MenuHost::getDoubleInt(level_number); }

void RaceLoading::startTraining() {
  loading_ = true;
  // Only stage "0" moves on to "1"; a later stage is kept when the training is started again.
  if (Records::getText(key::settings::tutorialStage) == "0") Records::setText(key::settings::tutorialStage, "1");
  if (auto* tips = LoadingInfo::Instance()) tips->showHelp();
  actions_.switchPage(MenuHost::kTitlePage, MenuHost::kLoadingPage);
  cameraToLoading();
  sceneName_ = levelSceneName(0);
  useFixedBall();
  actions_.owner().invoke(kLoadCall, kTrainingLoadDelay);
}

void RaceLoading::load(int level_number) {
  if (loading_) return;
  // Checked before loading_ is set, so a refused number leaves the menu free to start another
  // level.
  if (level_number < 0 || level_number >= MapsManager::kLevels) {
    actions_.owner().log().warning("menu: no level " + std::to_string(level_number));
    return;
  }
  loading_ = true;
  actions_.sound(&AudioManager::playGeneric);
  showLevelTip(level_number);
  actions_.switchPage(PageSwitcher::kNoPage, MenuHost::kLoadingPage);
  actions_.switchPage(MenuHost::kHubPage, PageSwitcher::kNoPage);
  cameraToLoading();
  sceneName_ = levelSceneName(level_number);
  if (level_number == 0 || Records::getFlag(key::settings::specialMissionOn)) useFixedBall();
  actions_.owner().invoke(kLoadCall, kLevelLoadDelay);
}

void RaceLoading::showLevelTip(int level_number) {
  auto* tips = LoadingInfo::Instance();
  if (tips == nullptr) return;
  const int tip = firstVisitTip(level_number);
  // Level 8, for example, has tip 14: it becomes new only while it still waits for its level, so
  // playing the level again does not bring it back as new.
  if (tip != 0 && tips->getHelpIndex(tip) == LoadingInfo::kWaitingForLevel) tips->setHelpIndex(tip, LoadingInfo::kNew);
  tips->showHelp();
}

// The race uses the fixed ball; the player's own is kept in "pl_ball2" and given back by the
// record store when the menu starts again. A ball already swapped is not swapped twice, which
// would lose the player's choice.
void RaceLoading::useFixedBall() {
  const std::string fixedBall = std::to_string(record::kFixedBall);
  const std::string inUse = Records::getText(key::flags::ballInUse);
  if (inUse != fixedBall) Records::setText(key::flags::ownBall, inUse);
  Records::setText(key::flags::ballInUse, fixedBall);
}

void RaceLoading::loadNow() {
  // Saved first, so the ball swap and tutorial stage written while preparing are committed before
  // the menu's scene goes.
  SavingManager::saveData();
  if (auto* loader = LoadManager::Instance()) loader->loadScene(sceneName_);
  else actions_.owner().log().error("menu: no scene loader; cannot load " + sceneName_);
}

void RaceLoading::playIntro() {
  if (loading_) return;
  actions_.sound(&AudioManager::playGeneric);
  SavingManager::saveData();
  actions_.owner().engine().loadScene("intro");
}

}  // namespace rb
