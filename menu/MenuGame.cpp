#include "menu/MenuGame.h"

#include <chrono>
#include <cstdlib>

#include "audio/AudioManager.h"
#include "localization/LangSelection.h"
#include "localization/LocalizationSupport.h"
#include "pages/CameraFollowMenu.h"
#include "pages/CanvSwitch.h"
#include "menu/LoadManager.h"
#include "menu/LoadingInfo.h"
#include "menu/SkyFog.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiNavigation.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTouchBlocker.h"
#include "progression/GoalsManager.h"
#include "progression/InfoPopup.h"
#include "store/StoreNotice.h"
#include "progression/MapsManager.h"
#include "progression/NewLevel.h"
#include "race/flow/gold_scores.h"
#include "services/Analytics.h"
#include "services/Browser.h"
#include "services/GamesService.h"
#include "services/ReminderNotifications.h"
#include "services/RewardedAds.h"
#include "services/ServicesConfig.h"
#include "store/SavingManager.h"
#include "store/ValueSeparator.h"
#include "store/intParse.h"

namespace rb {

namespace {

// A best time that does not exist yet ("999", in any decimal form).
bool noTime(const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  return end == text.c_str() || value == 999.0;
}

std::string decimalText(float value) {
  std::string text = std::to_string(value);
  while (text.size() > 1 && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

void setShown(GameObject* object, bool shown) {
  if (object != nullptr) object->setActive(shown);
}

// The rewarded video's reward: gold in the profile and the next time a video may be watched.
// The record store and the preferences are process-wide, so this holds even when the menu
// scene ended while the video played.
void payVideoReward(Engine& engine, int gold, std::time_t now) {
  SavingManager::setData(1, "gold", std::to_string(intParse::ParseFast(SavingManager::getData(1, "gold")) + gold));
  if (auto* prefs = engine.services().find<PrefsStore>())
    prefs->setString(MenuGame::kAdsTimeKey, Device::dateTimeText(now + MenuGame::kVideoWaitSeconds));
  if (auto* analytics = engine.services().find<Analytics>()) analytics->customEvent("adsVideoFinished");
}

}  // namespace

MenuGame::MenuGame() {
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
  bind("showAdsVideo", [this] { showAdsVideo(); });
  bind("unblockAdsVideo", [this] { unblockAdsVideo(); });
  bind("openFollowUsEng", [this] { openFollowUsEng(); });
  bind("openFollowUsRus", [this] { openFollowUsRus(); });
  bindWithArgs("setQuality", [this](const CallArgs& a) { setQuality(a.text(0)); });
  bindWithArgs("setVision", [this](const CallArgs& a) { setVision(a.text(0)); });
  bind("setControl1", [this] { setControl1(); });
  bind("setControl2", [this] { setControl2(); });
  bind("changeVolumeSound", [this] { changeVolumeSound(); });
  bind("changeVolumeMusic", [this] { changeVolumeMusic(); });
  bind("hideTryForFree", [this] { hideTryForFree(); });
  bind("hideTryForFreeUpg", [this] { hideTryForFreeUpg(); });
  bind("showSpecInfo", [this] { showSpecInfo(); });
  bindWithArgs("openURL", [this](const CallArgs& a) { openURL(a.text(0)); });
  bindWithArgs("setupEvent", [this](const CallArgs& a) { setupEvent(a.flag(0)); });
  bind("setupEventDelay", [this] { setupEventDelay(); });
  bind("setupEventDelayAction", [this] { setupEventDelayAction(); });
  bindWithArgs("setupEventBlockInput", [this](const CallArgs& a) { setupEventBlockInput(a.flag(0)); });
  bind("CancelAppQuit", [this] { CancelAppQuit(); });
  bind("AppQuit", [this] { AppQuit(); });
  bind("setLoading", [this] { setLoading(); });
  bind("playIntro", [this] { playIntro(); });
}

// Created: the instance, the badges' state machines, the advertising service. (The window
// runner already paces frames at 60 per second.)
void MenuGame::awake() {
  registerInstance(*this);
  if (try_for_free != nullptr) tryForFreeAnim_ = try_for_free->getComponent<Animator>();
  if (try_for_free_upg != nullptr) tryForFreeUpgAnim_ = try_for_free_upg->getComponent<Animator>();
  log().info("Desktop Platform");
  if (auto* ads = engine().services().find<RewardedAds>()) ads->initialize(ServicesConfig::game().adsGameId);
  else logOnce("menu: no advertising service; the rewarded video is off");
}

void MenuGame::start() {
  if (volume_sound != nullptr) volume_sound->setValue(static_cast<float>(std::atof(SavingManager::getDecData(0, "vol_snd").c_str())));
  if (volume_music != nullptr) volume_music->setValue(static_cast<float>(std::atof(SavingManager::getDecData(0, "vol_msc").c_str())));

  auto* language = scene().findComponent<LangSelection>();
  if (intParse::ParseFast(SavingManager::getDecData(0, "first")) != 0) {
    if (language != nullptr) language->selectedLanguage();
    if (SavingManager::getDecData(0, "gp_log") == "1") logOnce("menu: games service sign-in at start is not available yet");
  } else {
    if (language != nullptr) language->systemLanguage();
    logOnce("menu: games service sign-in at start is not available yet");
    callByName("QualityCheck", "StartUpdate");
  }
  const std::string reward = "+" + std::to_string(intParse::ParseFast(SavingManager::getData(6, "flUsCost")));
  for (GameObject* badge : {followUsEng_text, followUsRus_text})
    if (GameObject* amount = badge != nullptr ? badge->findChild("Amount") : nullptr)
      if (auto* text = amount->getComponent<UiText>()) text->text = reward;
  if (SavingManager::getData(6, "followUs") != "0") hideFollowUsBadges();
  decideBadges();
  invoke("start_page", kFirstPageDelay);
  scheduleReminder();
}

void MenuGame::decideBadges() {
  const int medals = intParse::ParseFast(SavingManager::getData(1, "all_mdl"));
  const bool noFreeCard = SavingManager::getData(6, "freeImp") == "0";
  const bool card = medals > 2 && SavingManager::getData(6, "imp_buy") == "0" && noFreeCard;
  setShown(try_for_free, card);
  if (card && but_improve != nullptr) {
    if (animContHighlight) {
      normalImprove_ = but_improve->controllerRef();
      but_improve->setController(animContHighlight);
    }
  }
  const int ball = intParse::ParseFast(SavingManager::getData(6, "pl_ball1"));
  bool upgrades = true;
  for (const char* key : {"x_dr", "x_sp_rot", "x_st_sp", "x_sp_str"}) upgrades = upgrades && SavingManager::getData(28, key) == "1";
  const bool upgrade = noFreeCard && SavingManager::getData(ball, "x_abil") == "1" && medals >= 2 && upgrades;
  setShown(try_for_free_upg, upgrade);
  if (upgrade && but_upgrade != nullptr && animContHighlight) {
    normalUpgrade_ = but_upgrade->controllerRef();
    but_upgrade->setController(animContHighlight);
  }
}

void MenuGame::scheduleReminder() {
  auto* notifications = engine().services().find<ReminderNotifications>();
  if (notifications == nullptr) {
    logOnce("menu: no reminder notifications service");
    return;
  }
  notifications->cancelAll();
  if (!noTime(SavingManager::getData(26, "time"))) return;  // the last level is finished
  const double days = std::atof(SavingManager::getDecData(0, "noteCnt").c_str());
  Reminder reminder;
  reminder.title = LocalizationSupport::text("allert_head");
  reminder.body = LocalizationSupport::text("allert_body");
  reminder.delay = std::chrono::seconds(static_cast<long long>((days > 0 ? days : 0) * 86400.0));
  notifications->schedule(reminder);
}

// The first page: the hub when the player comes back from a race, else the title page.
void MenuGame::start_page() {
  if (auto* sky = SkyFog::Instance()) sky->startAnimation();
  const bool trainingDone = !noTime(SavingManager::getData(7, "time"));
  if (time().realtimeSinceStartup() > kReturnAfterSeconds && trainingDone) {
    goToHub(true);
  } else {
    switchPage(PageSwitcher::kNoPage, kTitlePage);
    updateVideoButton();
  }
  showStoreNotice();
}

// A reset or unsaved progress is said on screen, once per run, not only in the log.
void MenuGame::showStoreNotice() {
  auto* notice = engine().services().find<StoreNotice>();
  auto* info = InfoPopup::Instance();
  if (notice == nullptr || info == nullptr) return;
  if (const auto textId = notice->take()) info->showInfo(*textId);
}

void MenuGame::start_game() {
  if (loading_) return;
  sound("playGeneric");
  if (noTime(SavingManager::getData(7, "time"))) {
    loading_ = true;
    if (SavingManager::getDecData(0, "first") == "0") SavingManager::setDecData(0, "first", "1");
    if (auto* tips = LoadingInfo::Instance()) tips->showHelp();
    switchPage(kTitlePage, kLoadingPage);
    if (auto* camera = CameraFollowMenu::Instance()) camera->setMenuAnim("load");
    level_name = levelSceneName(0);
    useFixedBall();
    invoke("setLoading", kTrainingLoadDelay);
  } else {
    switchPage(kTitlePage, PageSwitcher::kNoPage);
    goToHub(false);
  }
}

void MenuGame::goToHub(bool fromStartPage) {
  switchPage(PageSwitcher::kNoPage, kHubPage);
  if (auto* camera = CameraFollowMenu::Instance(); camera != nullptr && camera->hasPose("main")) camera->setMenuAnim("main");
  if (SavingManager::getData(6, "lvl_new") == "1") {
    if (auto* present = NewLevel::Instance()) present->showNewLevel();
    return;
  }
  if (auto* goals = GoalsManager::Instance()) goals->refreshAllGoals();
  if (fromStartPage) updateVideoButton();
}

void MenuGame::load(int level_number) {
  if (loading_) return;
  if (level_number < 0 || level_number >= MapsManager::kLevels) {
    log().warning("menu: no level " + std::to_string(level_number));
    return;
  }
  loading_ = true;
  sound("playGeneric");
  if (auto* tips = LoadingInfo::Instance()) {
    int tip = 0;
    switch (level_number) {
      case 5: tip = 13; break;
      case 8: tip = 14; break;
      case 10: tip = 29; break;
      case 16: tip = 16; break;
      case 19: tip = 24; break;
      default: break;
    }
    if (tip != 0 && tips->getHelpIndex(tip) == LoadingInfo::kWaitingForLevel) tips->setHelpIndex(tip, LoadingInfo::kNew);
    tips->showHelp();
  }
  switchPage(PageSwitcher::kNoPage, kLoadingPage);
  switchPage(kHubPage, PageSwitcher::kNoPage);
  if (auto* camera = CameraFollowMenu::Instance()) camera->setMenuAnim("load");
  level_name = levelSceneName(level_number);
  if (level_number == 0 || SavingManager::getDecData(0, "isSpecOn") == "1") useFixedBall();
  invoke("setLoading", kLevelLoadDelay);
}

// The race uses the fixed ball; the player's own is kept in "pl_ball2" and given back by the
// record store when the menu starts again. A ball already swapped is not swapped twice, which
// would lose the player's choice.
void MenuGame::useFixedBall() {
  if (SavingManager::getData(6, "pl_ball1") != kFixedBall) SavingManager::setData(6, "pl_ball2", SavingManager::getData(6, "pl_ball1"));
  SavingManager::setData(6, "pl_ball1", kFixedBall);
}

void MenuGame::setLoading() {
  SavingManager::saveData();
  if (auto* loader = LoadManager::Instance()) loader->loadScene(level_name);
  else log().error("menu: no scene loader; cannot load " + level_name);
}

std::string MenuGame::levelSceneName(int level_number) { return "level_" + getDoubleInt(level_number); }

// Sub-pages of the hub, each in place of the world map.
void MenuGame::showGoals() {
  blockInputBriefly();
  sound("playGeneric");
  switchPage(PageSwitcher::kNoPage, kGoalsPage);
  if (auto* map = MapsManager::Instance()) map->hideWorldMap();
}

void MenuGame::hideGoals() {
  blockInputBriefly();
  sound("playCancel");
  switchPage(kGoalsPage, PageSwitcher::kNoPage);
  if (auto* map = MapsManager::Instance()) map->showWorldMap();
}

void MenuGame::showUpgrade() {
  blockInputBriefly();
  sound("playGeneric");
  switchPage(PageSwitcher::kNoPage, kUpgradePage);
  if (auto* map = MapsManager::Instance()) map->hideWorldMap();
}

void MenuGame::hideUpgrade() {
  blockInputBriefly();
  sound("playCancel");
  switchPage(kUpgradePage, PageSwitcher::kNoPage);
  if (auto* map = MapsManager::Instance()) map->showWorldMap();
}

void MenuGame::showCart() {
  blockInputBriefly();
  sound("playGeneric");
  switchPage(PageSwitcher::kNoPage, kCardsPage);
  if (auto* map = MapsManager::Instance()) map->hideWorldMap();
}

void MenuGame::hideCart() {
  blockInputBriefly();
  sound("playCancel");
  switchPage(kCardsPage, PageSwitcher::kNoPage);
  if (auto* map = MapsManager::Instance()) map->showWorldMap();
}

void MenuGame::showColor() {
  blockInputBriefly();
  sound("playGeneric");
  switchPage(PageSwitcher::kNoPage, kColorPage);
  if (auto* map = MapsManager::Instance()) map->hideWorldMap();
  setShown(player_enemy_color, true);
  if (auto* camera = CameraFollowMenu::Instance()) camera->setMenuAnim("color");
}

void MenuGame::hideColor() {
  blockInputBriefly();
  sound("playCancel");
  switchPage(kColorPage, PageSwitcher::kNoPage);
  if (auto* map = MapsManager::Instance()) map->showWorldMap();
}

void MenuGame::showCloudSave() {
  const auto* games = engine().services().find<GamesService>();
  if (games == nullptr || !games->isSignedIn()) {
    logOnce("menu: cloud sign-in is not available yet");
    return;
  }
  sound("playGeneric");
  switchPage(kTitlePage, kCloudPage);
}

void MenuGame::hideCloudSave() {
  sound("playCancel");
  switchPage(kCloudPage, kTitlePage);
}

// The rewarded video.
bool MenuGame::videoUsable() const { return but_video == nullptr || but_video->interactable; }

void MenuGame::updateVideoButton() {
  auto* prefs = engine().services().find<PrefsStore>();
  std::time_t allowed = 0;
  if (prefs != nullptr && !Device::parseDateTimeText(prefs->getString(kAdsTimeKey), allowed)) allowed = 0;
  setVideoUsable(clock() >= allowed);  // the stored time has whole seconds: its own second counts as later
}

void MenuGame::setVideoUsable(bool usable) {
  if (but_video == nullptr) return;
  but_video->interactable = usable;  // the renderer draws an unusable button dimmed
}

void MenuGame::unblockAdsVideo() { setVideoUsable(true); }

void MenuGame::showAdsVideo() {
  sound("playSelect");
  if (!videoUsable()) return;  // the 15 minutes hold for a call by name too, not only for the button
  auto* ads = engine().services().find<RewardedAds>();
  if (ads == nullptr) {
    logOnce("menu: no advertising service; the rewarded video is off");
    return;
  }
  constexpr std::string_view placement = kVideoPlacement;
  if (!ads->isReady(placement)) return;
  if (auto* analytics = engine().services().find<Analytics>()) analytics->customEvent("adsStartVideoShow");
  std::weak_ptr<bool> alive = alive_;
  Engine* owner = &engine();
  ads->show(placement, [this, alive, owner, localTime = clock](std::string_view result) {
    if (result != "finished") return;
    const bool here = !alive.expired();
    std::uniform_int_distribution<int> draw(kVideoGoldMin, kVideoGoldMax);
    std::mt19937 fallback{std::random_device{}()};
    const int gold = here ? draw(random_) : draw(fallback);
    const std::time_t now = localTime();
    if (here) {
      sound("playPresent");
      if (auto* popup = gold_scores::Instance()) popup->getGold(ValueSeparator::getSeparatedValue(std::to_string(gold)));
      setVideoUsable(false);
    }
    payVideoReward(*owner, gold, now);
  });
}

// Follow-us: the page in the browser, and a reward on the first visit of either.
void MenuGame::openFollowUsEng() { openFollowUs(true); }
void MenuGame::openFollowUsRus() { openFollowUs(false); }

void MenuGame::openFollowUs(bool english) {
  sound("playSelect");
  openURL(english ? ServicesConfig::game().followUsEnglishUrl : ServicesConfig::game().followUsRussianUrl);
  if (SavingManager::getData(6, "followUs") == "0") {
    sound("playPresent");
    hideFollowUsBadges();
    SavingManager::setData(6, "followUs", "1");
    const int reward = intParse::ParseFast(SavingManager::getData(6, "flUsCost"));
    if (auto* popup = gold_scores::Instance()) popup->getGold(std::to_string(reward));
    SavingManager::setData(1, "gold", std::to_string(intParse::ParseFast(SavingManager::getData(1, "gold")) + reward));
  }
  if (auto* analytics = engine().services().find<Analytics>()) analytics->customEvent(english ? "openFacebook" : "openVK");
}

void MenuGame::hideFollowUsBadges() {
  setShown(followUsEng_text, false);
  setShown(followUsRus_text, false);
}

void MenuGame::openURL(std::string_view url) {
  auto* browser = engine().services().find<Browser>();
  if (browser == nullptr) {
    logOnce("menu: no browser service; cannot open " + std::string(url));
    return;
  }
  if (!browser->open(url)) log().warning("menu: the browser did not open " + std::string(url));
}

// Settings: stored here, shown and applied by the settings page and the menu camera.
void MenuGame::setQuality(std::string_view x) {
  sound("playSelect");
  SavingManager::setDecData(0, "quality", x);
  callByName("CameraFollowMenu", "updateQuality");
  callByName("SettingsSelection", "updateLighting", CallArgs({std::string(x)}));
}

void MenuGame::setVision(std::string_view x) {
  sound("playSelect");
  SavingManager::setDecData(0, "shadows", x);
  callByName("CameraFollowMenu", "updateVision");
  callByName("SettingsSelection", "updateVisibility", CallArgs({std::string(x)}));
}

void MenuGame::setControl1() {
  sound("playSelect");
  SavingManager::setDecData(0, "control", "1");
  callByName("SettingsSelection", "updateControl", CallArgs({"1"}));
}

void MenuGame::setControl2() {
  sound("playSelect");
  SavingManager::setDecData(0, "control", "2");
  callByName("SettingsSelection", "updateControl", CallArgs({"2"}));
}

void MenuGame::changeVolumeSound() {
  if (volume_sound == nullptr) return;
  SavingManager::setDecData(0, "vol_snd", decimalText(volume_sound->value()));
  if (auto* audio = AudioManager::Instance()) audio->changeVolumeSound();
}

void MenuGame::changeVolumeMusic() {
  if (volume_music == nullptr) return;
  SavingManager::setDecData(0, "vol_msc", decimalText(volume_music->value()));
  if (auto* audio = AudioManager::Instance()) audio->changeVolumeMusic();
}

// The free-offer badges, taken away by the shop once the free item was taken.
void MenuGame::hideTryForFree() {
  if (tryForFreeAnim_ != nullptr) tryForFreeAnim_->setTrigger("hide");
  if (but_improve != nullptr && normalImprove_) but_improve->setController(normalImprove_);
}

void MenuGame::hideTryForFreeUpg() {
  if (tryForFreeUpgAnim_ != nullptr) tryForFreeUpgAnim_->setTrigger("hide");
  if (but_upgrade != nullptr && normalUpgrade_) but_upgrade->setController(normalUpgrade_);
}

void MenuGame::showSpecInfo() {
  if (auto* info = InfoPopup::Instance()) info->showInfo("info_spec");
}

// Input blocking.
UiInput* MenuGame::uiInput() const { return engine().services().find<UiInput>(); }

void MenuGame::setupEvent(bool x) {
  if (auto* input = uiInput()) input->enabled = x;
  if (blockInput != nullptr) blockInput->setEnabled(!x);
  setEnabled(x);
}

void MenuGame::setupEventDelay() {
  cancelInvoke("setupEventDelayAction");
  invoke("setupEventDelayAction", kInputBlockSeconds);
}

void MenuGame::setupEventDelayAction() {
  if (auto* input = uiInput()) input->enabled = true;
  setEnabled(true);
  if (blockInput != nullptr) blockInput->setEnabled(false);
}

void MenuGame::setupEventBlockInput(bool x) {
  if (blockInput != nullptr) blockInput->setEnabled(x);
}

void MenuGame::blockInputBriefly() {
  setupEvent(false);
  setupEventDelay();
}

// The back key: on a page opened from the hub it presses that page's close button, so the
// player goes back to where the page was opened from; on the hub or the title page it asks to quit.
void MenuGame::update() {
  const auto* input = engine().services().find<Input>();
  if (input == nullptr || !input->backPressed() || isQuit) return;
  if (pressCloseButton()) return;
  isQuit = true;
  const UiInput* ui = uiInput();
  boolEvent = ui == nullptr || ui->enabled;
  boolBlockImg = blockInput != nullptr && blockInput->enabled();
  sound("playSelect");
  switchPage(PageSwitcher::kNoPage, kQuitPage);
  if (auto* events = uiInput()) events->enabled = true;
  if (blockInput != nullptr) blockInput->setEnabled(true);
}

bool MenuGame::pressCloseButton() {
  const auto* screen = engine().services().find<Screen>();
  const int w = screen != nullptr ? screen->width : 1280;
  const int h = screen != nullptr ? screen->height : 720;
  for (UiButton* button : UiNavigation::reachable(scene(), w, h))
    if (button->closesPage) return button->tap();
  return false;
}

void MenuGame::CancelAppQuit() {
  if (!isQuit) return;
  sound("playCancel");
  switchPage(kQuitPage, PageSwitcher::kNoPage);
  if (auto* events = uiInput()) events->enabled = boolEvent;
  if (blockInput != nullptr) blockInput->setEnabled(boolBlockImg);
  isQuit = false;
}

void MenuGame::AppQuit() {
  if (auto* analytics = engine().services().find<Analytics>()) analytics->flush();
  sound("playSelect");
  SavingManager::saveData();
  log().info("menu: quit");
  engine().requestQuit();
}

void MenuGame::playIntro() {
  if (loading_) return;
  sound("playGeneric");
  SavingManager::saveData();
  engine().loadScene("intro");
}

void MenuGame::onDestroy() {
  // The UI input system outlives the scene: a block must not outlast it.
  if (auto* input = uiInput()) input->enabled = true;
  *alive_ = false;
  alive_.reset();
}

// Helpers.
bool MenuGame::pageBuilt(int page) const {
  const auto* pages = scene().findComponent<CanvSwitch>();
  if (pages == nullptr || page < 0 || page >= pages->pageCount()) return false;
  const Animator* anim = pages->page(page).anim;
  return anim != nullptr && !anim->gameObject().children().empty();
}

void MenuGame::switchPage(int from, int to) {
  auto* pages = scene().findComponent<CanvSwitch>();
  if (pages == nullptr) return;
  const int count = pages->pageCount();
  const bool fromOk = from == PageSwitcher::kNoPage || (from >= 0 && from < count && pages->page(from).anim != nullptr);
  const bool toOk = to == PageSwitcher::kNoPage || (to >= 0 && to < count && pages->page(to).anim != nullptr);
  if (fromOk && toOk) pages->switch_page_go_fast(from, to);
  else logOnce("menu: page " + std::to_string(fromOk ? to : from) + " is not in this scene");
}

void MenuGame::sound(std::string_view operation) { callByName("AudioManager", operation); }

bool MenuGame::callByName(std::string_view cls, std::string_view operation, const CallArgs& args) {
  Component* target = scene().findComponentByTypeName(cls);
  if (target == nullptr || !target->hasOperation(operation)) {
    logOnce("menu: " + std::string(cls) + "." + std::string(operation) + " is not in this scene");
    return false;
  }
  target->call(operation, args);
  return true;
}

void MenuGame::logOnce(const std::string& line) {
  if (reported_.insert(line).second) log().info(line);
}

}  // namespace rb
