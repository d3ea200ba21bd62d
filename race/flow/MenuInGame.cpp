#include "race/flow/MenuInGame.h"

#include "audio/AudioManager.h"
#include "localization/LangManager.h"
#include "pages/CanvSwitchGame.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiText.h"
#include "race/ball/CameraFollow.h"
#include "race/ball/ControlManager.h"
#include "race/ball/canv_control.h"
#include "race/ball/player_affect.h"
#include "race/ball/player_control.h"
#include "race/ball/player_control_mobile.h"
#include "race/flow/GameScores.h"
#include "race/flow/GameTimer.h"
#include "race/flow/LoadManagerGame.h"
#include "race/shared/RaceQueries.h"
#include "race/flow/RaceText.h"
#include "race/flow/ReadyManager.h"
#include "race/flow/start_place.h"
#include "race/shared/BallBursts.h"
#include "race/shared/EnemyRun.h"
#include "race/shared/EnemySounds.h"
#include "race/shared/RaceRecorder.h"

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
  invoke("setStart", kSetStartDelay);
}

void MenuInGame::start() {
  if (auto* lang = scene().findComponent<LangManager>())
    lang->setLanguage(records_->plain(key::settings::language), false);
  switchPage(kNone, kInfo);  // the race information is up from the scene start
  setEnabled(false);  // the per-frame step runs only while a restart or return waits
}

// The UI's input is the engine's, not the scene's: a race that ends while it is off (after the
// release, in the countdown) must not hand the next scene a screen that takes no touch.
void MenuInGame::onDestroy() { setupEvent(true); }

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
  if (scene().findWithTag("Enemy") != nullptr) {
    if (auto* enemy = scene().findComponent<EnemyRun>()) enemy->goMove();
  }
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
    // the ball's card-1 effect is available
    if (card == 1) {
      if (auto* ball = scene().findComponent<player_control>()) ball->setCart1spr();
    }
  }
  if (cartOn_[3]) {
    records_->setGame(key::profile::experienceMultiplier, records_->game(key::profile::cardMultiplier4));
    setShown(cart[3], true);
  }
  if (cartOn_[4]) setShown(cart[4], true);
}

void MenuInGame::setupControl1() {
  if (auto* controls = scene().findComponent<ControlManager>()) controls->changeState(false);
  if (auto* tilt = scene().findComponent<player_control_mobile>()) tilt->setEnable();
  if (auto* camera = scene().findComponent<CameraFollow>()) camera->enableUpdate();
  isControlRot_ = true;
}

void MenuInGame::setControl1() {
  if (auto* audio = scene().findComponent<AudioManager>()) audio->playSelect();
  if (auto* panel = scene().findComponent<canv_control>()) panel->selectBut1();
  setupControl1();
  records_->setPlain(key::settings::control, "1");
  if (auto* gate = start_place::Instance()) gate->checkControl();
}

void MenuInGame::setControl2() {
  if (auto* audio = scene().findComponent<AudioManager>()) audio->playSelect();
  if (auto* panel = scene().findComponent<canv_control>()) panel->selectBut2();
  if (auto* controls = scene().findComponent<ControlManager>()) controls->changeState(true);
  if (auto* tilt = scene().findComponent<player_control_mobile>()) tilt->setDisable();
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
  if (auto* audio = scene().findComponent<AudioManager>()) {
    audio->playGeneric();
    audio->pauseMusic();
    audio->pauseSound();
  }
  if (auto* controls = scene().findComponent<ControlManager>()) {
    controls->menuVisibility(false);
    controls->hideAbil();
  }
  setupEvent(true);
  if (records_->plain(key::settings::enemyRaceOn) == "1") {
    if (auto* enemySounds = scene().findComponent<EnemySounds>()) enemySounds->pauseSound();
  }
  switchPage(kNone, kPause);
  menuPage_ = kPause;
  timeScaleFloat_ = time().timeScale();
  time().setTimeScale(0);
  if (auto* ball = scene().findComponent<player_control>()) ball->mute_snd();
}

void MenuInGame::setMenuReady() {
  if (auto* audio = scene().findComponent<AudioManager>()) audio->playGeneric();
  if (auto* controls = scene().findComponent<ControlManager>()) controls->menuVisibility(false);
  setupEvent(true);
  switchPage(kReady, kPause);
  menuPage_ = kPause;
  menuReady_ = true;
}

void MenuInGame::closeMenu() {
  if (auto* audio = scene().findComponent<AudioManager>()) audio->playCancel();
  if (auto* controls = scene().findComponent<ControlManager>()) controls->menuVisibility(true);
  setupEvent(false);
  menuPage_ = kNone;
  if (menuReady_) {
    switchPage(kPause, kReady);
    setupEvent(true);
    menuReady_ = false;
    return;
  }
  if (auto* audio = scene().findComponent<AudioManager>()) {
    audio->unPauseMusic();
    audio->unPauseSound();
  }
  if (records_->plain(key::settings::enemyRaceOn) == "1") {
    if (auto* enemySounds = scene().findComponent<EnemySounds>()) enemySounds->unPauseSound();
  }
  switchPage(kPause, kHud);
  time().setTimeScale(timeScaleFloat_);
  if (auto* ball = scene().findComponent<player_control>()) ball->unMute_snd();
  if (const auto* camera = scene().findComponent<RaceCameraInfo>(); camera != nullptr && camera->isCamGameTrue()) {
    if (auto* controls = scene().findComponent<ControlManager>()) controls->showAbil();
  }
}

void MenuInGame::setRestart() {
  if (auto* audio = scene().findComponent<AudioManager>()) audio->playGeneric();
  switchPage(kPause, kRestartAsk);
  menuPage_ = kRestartAsk;
}

void MenuInGame::noRestart() {
  if (auto* audio = scene().findComponent<AudioManager>()) audio->playCancel();
  switchPage(kRestartAsk, kPause);
  menuPage_ = kPause;
}

void MenuInGame::setToMenu() {
  if (auto* audio = scene().findComponent<AudioManager>()) audio->playGeneric();
  switchPage(kPause, kMenuAsk);
  menuPage_ = kMenuAsk;
}

void MenuInGame::closeToMenu() {
  if (auto* audio = scene().findComponent<AudioManager>()) audio->playCancel();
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
  const int askPage = restart ? kRestartAsk : kMenuAsk;
  if (auto* audio = scene().findComponent<AudioManager>()) audio->playSelect();
  switchPage(kInfo, kNone);
  if (auto* recorder = scene().findComponent<RaceRecorder>()) recorder->lastRecord();
  if (auto* gate = start_place::Instance()) gate->stopCount();
  if (auto* clock = scene().findComponent<GameTimer>()) clock->cancelTimer();
  const double now = time().realtimeSinceStartup();
  if (ReadyManager::Instance() != nullptr && ReadyManager::Instance()->getIsReady()) {
    if (auto* scores = scene().findComponent<GameScores>()) scores->setWin(false);
    switchPage(kHud, kNone);
    switchPage(askPage, kResults);
    pauseEndTime_ = now + kResultsSeconds;
  } else {
    switchPage(askPage, kNone);
    pauseEndTime_ = now;
  }
  if (auto* affect = scene().findComponent<player_affect>()) affect->setKinematic(true);
  if (auto* camera = scene().findComponent<CameraFollow>()) camera->disableUpdate();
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
  if (auto* audio = scene().findComponent<AudioManager>()) audio->playSelect();
  invoke("loadRestart", 0);
}

void MenuInGame::finishToMenu() {
  if (auto* audio = scene().findComponent<AudioManager>()) audio->playSelect();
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
  if (auto* ball = scene().findComponent<player_control>()) ball->setUnbreakable();
  // The first cause decides the pages: a later one must not leave the banner over the results.
  if (!isOver_) isBreak_ = isBreakBall;
  if (auto* controls = scene().findComponent<ControlManager>()) {
    controls->menuVisibility(false);
    controls->hideAbil();
    controls->stopAbilityActivation();
  }
  if (isOver_) return;
  isOver_ = true;
  log().info(isBreak_ ? "race: game over (ball broken)" : "race: game over");
  if (auto* ball = scene().findComponent<player_control>()) ball->stopReturnPlayerPosition();
  if (auto* clock = scene().findComponent<GameTimer>()) {
    clock->gameOverTimer();
    clock->cancelTimer();
  }
  if (auto* recorder = scene().findComponent<RaceRecorder>()) {
    recorder->isBreakLast();
    recorder->lastRecord();
  }
  switchPage(kInfo, kNone);
  if (auto* camera = scene().findComponent<CameraFollow>()) camera->setTimeBool(0.25f, 1.0f);
  if (isBreak_) {
    switchPage(kHud, kNone);
    if (auto* bursts = scene().findComponent<BallBursts>()) {
      bursts->Stop1();
      bursts->Stop2();
      bursts->Stop3();
      bursts->Stop4();
      bursts->stopWater();
    }
    if (auto* audio = scene().findComponent<AudioManager>()) {
      audio->stopWater();
      audio->pauseSound();
    }
    if (records_->plain(key::settings::enemyRaceOn) == "1") {
      if (auto* enemySounds = scene().findComponent<EnemySounds>()) enemySounds->pauseSound();
    }
  } else {
    if (bannerText != nullptr) setTextId(*bannerText, "hud_game_over");
    switchPage(kHud, kBanner);
  }
  invoke("setGameOverGo", kGameOverDelay);
}

void MenuInGame::setGameOverGo() {
  if (auto* scores = scene().findComponent<GameScores>()) scores->setWin(true);
  switchPage(isBreak_ ? kNone : kBanner, kResults);
  if (auto* affect = scene().findComponent<player_affect>()) affect->setKinematic(true);
  if (auto* camera = scene().findComponent<CameraFollow>()) camera->disableUpdate();
  records_->commitRace();
  records_->save();
}

}  // namespace rb
