#include "race/flow/MenuInGame.h"

#include "pages/CanvSwitchGame.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiText.h"
#include "race/flow/LoadManagerGame.h"
#include "race/shared/RaceQueries.h"
#include "race/flow/RaceText.h"
#include "race/flow/ReadyManager.h"
#include "race/flow/start_place.h"

namespace rb {

namespace {

void setShown(UiImage* image, bool shown) {
  if (image != nullptr) image->gameObject().setActive(shown);
}

void setShown(UiText* text, bool shown) {
  if (text != nullptr) text->gameObject().setActive(shown);
}

}  // namespace

MenuInGame::MenuInGame() { bindOperations(); }

void MenuInGame::bindOperations() {
  bind("setMenu", [this] { setMenu(); });
  bind("setMenuReady", [this] { setMenuReady(); });
  bind("closeMenu", [this] { closeMenu(); });
  bind("pauseKeyBack", [this] { pauseKeyBack(); });
  bind("setRestart", [this] { setRestart(); });
  bind("noRestart", [this] { noRestart(); });
  bind("yesRestart", [this] { yesRestart(); });
  bind("setToMenu", [this] { setToMenu(); });
  bind("closeToMenu", [this] { closeToMenu(); });
  bind("yesToMenu", [this] { yesToMenu(); });
  bind("yesAgain", [this] { yesAgain(); });
  bind("finishToMenu", [this] { finishToMenu(); });
  bind("setControl1", [this] { setControl1(); });
  bind("setControl2", [this] { setControl2(); });
  bind("setControl1_menu", [this] { setControl1_menu(); });
  bind("setControl2_menu", [this] { setControl2_menu(); });
  bind("cart_show", [this] { cart_show(); });
  bind("cart_update", [this] { cart_update(); });
  bind("showControlAnim", [this] { showControlAnim(); });
  bind("startEnemy", [this] { startEnemy(); });
  bindWithArgs("setupEvent", [this](const CallArgs& a) { setupEvent(a.flag(0)); });
  bindWithArgs("setGameOver", [this](const CallArgs& a) { setGameOver(a.empty() ? false : a.flag(0)); });
  bind("setStart", [this] {
    cart_show();
    if (records_->plain(key::settings::control) == "1") setupControl1();
  });
  bind("stopControlAnim", [this] {
    if (animControls != nullptr) animControls->setTrigger("hide");
    invoke("offControlAnim", 1.0);
  });
  bind("offControlAnim", [this] {
    if (animControls != nullptr) animControls->setEnabled(false);
  });
  bind("setGameOverGo", [this] { setGameOverGo(); });
  bind("loadRestart", [this] { loadScene(getLevelName()); });
  bind("loadMenu", [this] { loadScene(kMenuScene); });
}

void MenuInGame::awake() {
  registerInstance(*this);
  records_.emplace(engine());
  links_.emplace(scene());
  invoke("setStart", kSetStartDelay);
}

void MenuInGame::start() {
  links_->call("LangManager", "setLanguage", records_->plain(key::settings::language));
  switchPage(kNone, kInfo);  // the race information is up from the scene start
  setEnabled(false);  // the per-frame step runs only while a restart or return waits
}

int MenuInGame::levelIndexOf(std::string_view sceneName) {
  if (sceneName.size() != 8 || !sceneName.starts_with("level_")) return 0;
  const char tens = sceneName[6];
  const char units = sceneName[7];
  if (tens < '0' || tens > '1' || units < '0' || units > '9') return 0;
  return (tens - '0') * 10 + (units - '0');
}

std::string MenuInGame::getLevelName() const { return scene().name(); }

std::string MenuInGame::getDoubleInt(int count) { return (count < 10 ? "0" : "") + std::to_string(count); }

void MenuInGame::switchPage(int from, int to) {
  if (auto* pages = scene().findComponent<CanvSwitchGame>()) pages->switch_page_go_fast(from, to);
}

void MenuInGame::setupEvent(bool on) {
  if (auto* input = engine().services().find<UiInput>()) input->enabled = on;
}

void MenuInGame::startEnemy() {
  if (scene().findWithTag("Enemy") != nullptr) links_->call("EnemyRecording", "goMove");
}

void MenuInGame::showCount(const std::array<UiImage*, 3>& digits, int count) {
  const bool oneDigit = count <= 9;
  setShown(digits[0], oneDigit);
  setShown(digits[1], !oneDigit);
  setShown(digits[2], !oneDigit);
  const auto digit = [](UiImage* image, int value) {
    if (image != nullptr) image->sprite = "num_" + std::to_string(value);
  };
  if (oneDigit) {
    digit(digits[0], count < 0 ? 0 : count);
  } else {
    digit(digits[1], (count / 10) % 10);
    digit(digits[2], count % 10);
  }
}

void MenuInGame::cart_show() {
  const bool mission = ReadyManager::Instance() != nullptr && ReadyManager::Instance()->getSpecOn();
  bool anyOn = false;
  for (int card = 1; card <= kCountedCards; ++card) {
    const auto i = static_cast<std::size_t>(card - 1);
    const int count = RaceRecords::parseInt(records_->game(record::kProfile, key::profile::cardStock(card)));
    if (count <= 0) {
      records_->setGame(record::kProfile, key::profile::multiplierInForce(card), "1");
      continue;
    }
    cartOn_[i] = true;
    anyOn = true;
    if (cartPanel[i] != nullptr) cartPanel[i]->color = white;
    records_->setGame(record::kProfile, key::profile::multiplierInForce(card),
                      records_->game(record::kProfile, key::profile::cardMultiplier(card)));
    showCount(cartPanelCount[i], count);
    if (card == 2 && mission) setShown(cartNotAvailable, true);
  }
  for (int card = 4; card <= kCards; ++card) {
    const auto i = static_cast<std::size_t>(card - 1);
    if (records_->game(record::kProfile, key::profile::cardStock(card)) != "1") continue;
    cartOn_[i] = true;
    anyOn = true;
    if (cartPanel[i] != nullptr) cartPanel[i]->color = white;
  }
  // Without card 4 the experience multiplier of an earlier race must not carry over.
  if (!cartOn_[3]) records_->setGame(key::profile::experienceMultiplier, "1");
  setShown(cartEmpty, !anyOn);
}

void MenuInGame::cart_update() {
  const bool mission = ReadyManager::Instance() != nullptr && ReadyManager::Instance()->getSpecOn();
  for (int card = 1; card <= kCountedCards; ++card) {
    const auto i = static_cast<std::size_t>(card - 1);
    if (card == 2 && mission) continue;
    const std::string stock = key::profile::cardStock(card);
    const int count = RaceRecords::parseInt(records_->game(record::kProfile, stock));
    if (count <= 0) continue;
    records_->setGame(record::kProfile, stock, std::to_string(count - 1));
    setShown(cart[i], true);
    showCount(cartCount[i], count - 1);
    if (card == 1) links_->call("player_control", "setCart1spr");  // the ball's card-1 effect is available
  }
  if (cartOn_[3]) {
    records_->setGame(key::profile::experienceMultiplier, records_->game(key::profile::cardMultiplier4));
    setShown(cart[3], true);
  }
  if (cartOn_[4]) setShown(cart[4], true);
}

void MenuInGame::setupControl1() {
  links_->call("ControlManager", "changeState", CallArgs({"0"}));
  links_->call("player_control_mobile", "setEnable");
  links_->call("CameraFollow", "enableUpdate");
  isControlRot_ = true;
}

void MenuInGame::setControl1() {
  links_->call("AudioManager", "playSelect");
  links_->call("canv_control", "selectBut1");
  setupControl1();
  records_->setPlain(key::settings::control, "1");
  if (auto* gate = start_place::Instance()) gate->checkControl();
}

void MenuInGame::setControl2() {
  links_->call("AudioManager", "playSelect");
  links_->call("canv_control", "selectBut2");
  links_->call("ControlManager", "changeState", CallArgs({"1"}));
  links_->call("player_control_mobile", "setDisable");
  records_->setPlain(key::settings::control, "2");
  isControlRot_ = false;
}

void MenuInGame::setControl1_menu() { records_->setPlain(key::settings::control, "1"); }
void MenuInGame::setControl2_menu() { records_->setPlain(key::settings::control, "2"); }

void MenuInGame::showControlAnim() {
  if (animControls != nullptr) {
    animControls->setEnabled(true);
    if (isControlRot_) {
      animControls->play("hide2");
      animControls->setTrigger("rot");
    } else {
      animControls->setTrigger("but");
    }
  }
  invoke("stopControlAnim", 3.0);
}

void MenuInGame::setMenu() {
  RaceLinks& l = *links_;
  l.call("AudioManager", "playGeneric");
  l.call("AudioManager", "pauseMusic");
  l.call("AudioManager", "pauseSound");
  l.call("ControlManager", "menuVisibility", CallArgs({"0"}));
  l.call("ControlManager", "hideAbil");
  setupEvent(true);
  if (records_->plain(key::settings::enemyRaceOn) == "1") l.call("AudioEnemyManager", "pauseSound");
  switchPage(kNone, kPause);
  menuPage_ = kPause;
  timeScaleFloat_ = time().timeScale();
  time().setTimeScale(0);
  l.call("player_control", "mute_snd");
}

void MenuInGame::setMenuReady() {
  links_->call("AudioManager", "playGeneric");
  links_->call("ControlManager", "menuVisibility", CallArgs({"0"}));
  setupEvent(true);
  switchPage(kReady, kPause);
  menuPage_ = kPause;
  menuReady_ = true;
}

void MenuInGame::closeMenu() {
  RaceLinks& l = *links_;
  l.call("AudioManager", "playCancel");
  l.call("ControlManager", "menuVisibility", CallArgs({"1"}));
  setupEvent(false);
  menuPage_ = kNone;
  if (menuReady_) {
    switchPage(kPause, kReady);
    setupEvent(true);
    menuReady_ = false;
    return;
  }
  l.call("AudioManager", "unPauseMusic");
  l.call("AudioManager", "unPauseSound");
  if (records_->plain(key::settings::enemyRaceOn) == "1") l.call("AudioEnemyManager", "unPauseSound");
  switchPage(kPause, kHud);
  time().setTimeScale(timeScaleFloat_);
  l.call("player_control", "unMute_snd");
  if (const auto* camera = findRaceInfo<RaceCameraInfo>(scene()); camera != nullptr && camera->isCamGameTrue())
    l.call("ControlManager", "showAbil");
}

void MenuInGame::setRestart() {
  links_->call("AudioManager", "playGeneric");
  switchPage(kPause, kRestartAsk);
  menuPage_ = kRestartAsk;
}

void MenuInGame::noRestart() {
  links_->call("AudioManager", "playCancel");
  switchPage(kRestartAsk, kPause);
  menuPage_ = kPause;
}

void MenuInGame::setToMenu() {
  links_->call("AudioManager", "playGeneric");
  switchPage(kPause, kMenuAsk);
  menuPage_ = kMenuAsk;
}

void MenuInGame::closeToMenu() {
  links_->call("AudioManager", "playCancel");
  switchPage(kMenuAsk, kPause);
  menuPage_ = kPause;
}

void MenuInGame::pauseKeyBack() {
  if (isOver_ || leaving()) return;
  switch (menuPage_) {
    case kPause: closeMenu(); break;
    case kRestartAsk: noRestart(); break;
    case kMenuAsk: closeToMenu(); break;
    default: break;
  }
}

void MenuInGame::leaveRace(bool restart) {
  if (goRestart_ || goMenu_) return;  // one departure per scene; a second tap changes nothing
  menuPage_ = kNone;
  RaceLinks& l = *links_;
  const int askPage = restart ? kRestartAsk : kMenuAsk;
  l.call("AudioManager", "playSelect");
  switchPage(kInfo, kNone);
  l.call("PlayerRecording", "lastRecord");
  if (auto* gate = start_place::Instance()) gate->stopCount();
  l.call("GameTimer", "cancelTimer");
  const double now = time().realtimeSinceStartup();
  if (ReadyManager::Instance() != nullptr && ReadyManager::Instance()->getIsReady()) {
    l.call("GameScores", "setWin", CallArgs({"0"}));
    switchPage(kHud, kNone);
    switchPage(askPage, kResults);
    pauseEndTime_ = now + kResultsSeconds;
  } else {
    switchPage(askPage, kNone);
    pauseEndTime_ = now;
  }
  l.call("player_affect", "setKinematic", CallArgs({"1"}));
  l.call("CameraFollow", "disableUpdate");
  records_->commitRace();
  records_->save();
  (restart ? goRestart_ : goMenu_) = true;
  log().info(restart ? "race: restart" : "race: return to the menu");
  setEnabled(true);
}

void MenuInGame::update() {
  if (time().realtimeSinceStartup() < pauseEndTime_) return;
  if (goRestart_) {
    goRestart_ = false;
    loadScene(getLevelName());
  } else if (goMenu_) {
    goMenu_ = false;
    loadScene(kMenuScene);
  }
  setEnabled(false);
}

void MenuInGame::yesAgain() {
  links_->call("AudioManager", "playSelect");
  invoke("loadRestart", 0);
}

void MenuInGame::finishToMenu() {
  links_->call("AudioManager", "playSelect");
  records_->save();
  loadScene(kMenuScene);
}

void MenuInGame::loadScene(std::string_view name) {
  if (auto* loader = LoadManagerGame::Instance()) {
    loader->loadScene(name);
  } else {
    engine().loadScene(name);
  }
}

void MenuInGame::setGameOver(bool isBreakBall) {
  RaceLinks& l = *links_;
  l.call("player_control", "setUnbreakable");
  // The first cause decides the pages: a later one must not leave the banner over the results.
  if (!isOver_) isBreak_ = isBreakBall;
  l.call("ControlManager", "menuVisibility", CallArgs({"0"}));
  l.call("ControlManager", "hideAbil");
  l.call("ControlManager", "stopAbilityActivation");
  if (isOver_) return;
  isOver_ = true;
  log().info(isBreak_ ? "race: game over (ball broken)" : "race: game over");
  l.call("player_control", "stopReturnPlayerPosition");
  l.call("GameTimer", "gameOverTimer");
  l.call("GameTimer", "cancelTimer");
  l.call("PlayerRecording", "isBreakLast");
  l.call("PlayerRecording", "lastRecord");
  switchPage(kInfo, kNone);
  l.call("CameraFollow", "setTimeBool", CallArgs({"0.25", "1"}));
  if (isBreak_) {
    switchPage(kHud, kNone);
    for (const char* stop : {"Stop1", "Stop2", "Stop3", "Stop4", "stopWater"}) l.call("player_boom", stop);
    l.call("AudioManager", "stopWater");
    l.call("AudioManager", "pauseSound");
    if (records_->plain(key::settings::enemyRaceOn) == "1") l.call("AudioEnemyManager", "pauseSound");
  } else {
    if (bannerText != nullptr) setTextId(*bannerText, "hud_game_over");
    switchPage(kHud, kBanner);
  }
  invoke("setGameOverGo", kGameOverDelay);
}

void MenuInGame::setGameOverGo() {
  RaceLinks& l = *links_;
  l.call("GameScores", "setWin", CallArgs({"1"}));
  switchPage(isBreak_ ? kNone : kBanner, kResults);
  l.call("player_affect", "setKinematic", CallArgs({"1"}));
  l.call("CameraFollow", "disableUpdate");
  records_->commitRace();
  records_->save();
}

}  // namespace rb
