#include "race/flow/start_place.h"

#include "pages/CanvSwitchGame.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "race/flow/MenuInGame.h"
#include "race/flow/RaceCountdown.h"
#include "race/flow/ReadyManager.h"
#include "race/shared/RaceReleaseListener.h"

namespace rb {

start_place::start_place() {
  bind("setReady", [this] { setReady(); });
  bind("setTrainingReady", [this] { setTrainingReady(); });
  bind("stopCount", [this] { stopCount(); });
  bind("checkControl", [this] { checkControl(); });
  bind("count1", [this] {
    light(ready1, ready1on);
    showCountdown(2);
    invoke("count2", kLightInterval);
  });
  bind("count2", [this] {
    light(ready2, ready2on);
    showCountdown(1);
    invoke("count3", kLightInterval);
  });
  bind("count3", [this] { count3(); });
  bind("stop", [this] { links_->call("player_affect", "stopPlayerAffect"); });
  bind("updateSound", [this] { links_->call("AudioManager", "changeVolumeMusic"); });
}

void start_place::awake() {
  registerInstance(*this);
  records_.emplace(engine());
  links_.emplace(scene());
}

void start_place::start() { checkControl(); }

void start_place::checkControl() {
  if (records_->plain(key::settings::control) == "1") isControl1_ = true;
}

void start_place::beginCountdown() {
  links_->call("SkyFog", "startAnimation");
  if (auto* menu = MenuInGame::Instance()) menu->setupEvent(false);
  links_->call("ControlManager", "menuState", CallArgs({"1"}));
  showCountdown(3);
}

void start_place::showCountdown(int secondsLeft) {
  if (auto* countdown = RaceCountdown::Instance()) countdown->showStep(secondsLeft);
}

void start_place::setReady() {
  beginCountdown();
  links_->call("AudioManager", "playMusic");
  if (auto* menu = MenuInGame::Instance()) menu->cart_update();
  if (auto* pages = scene().findComponent<CanvSwitchGame>())
    pages->switch_page_go_fast(ReadyManager::kReadyPage, ReadyManager::kHudPage);
  links_->call("CameraFollow", "showReady");
  invoke("count1", kLightInterval);
}

void start_place::setTrainingReady() {
  beginCountdown();
  invoke("updateSound", 0.01);
  if (auto* menu = MenuInGame::Instance()) menu->cart_update();
  if (auto* pages = scene().findComponent<CanvSwitchGame>()) pages->switch_page_go_fast(99, ReadyManager::kHudPage);
  links_->call("CameraFollow", "showReady");
  if (auto* ready = ReadyManager::Instance()) ready->setReadyTrain();
  invoke("count1", kLightInterval);
}

void start_place::stopCount() {
  for (const char* name : {"count1", "count2", "count3", "stop"}) cancelInvoke(name);
  if (auto* countdown = RaceCountdown::Instance()) countdown->hideCount();
}

void start_place::light(GameObject* off, GameObject* on) {
  if (off != nullptr) off->setActive(false);
  if (on != nullptr) on->setActive(true);
}

void start_place::count3() {
  light(ready3, ready3on);
  showCountdown(0);
  RaceLinks& l = *links_;
  l.call("player_affect", "setPlayerStart");
  l.call("player_affect", "setKinematic", CallArgs({"0"}));
  l.call("player_control", "startSpr");
  l.call("player_control", "enableCart1Spr");
  l.call("GameTimer", "StartTimer");
  if (auto* menu = MenuInGame::Instance()) menu->showControlAnim();
  l.call("CameraFollow", "stopAnimation");
  l.call("CameraFollow", "setStartCamDamp", 5.0);
  invoke("stop", kStartPushSeconds);
  l.call("PlayerRecording", "startRecord");
  notifyRaceReleased(scene());
  if (auto* ready = ReadyManager::Instance(); ready != nullptr && ready->getEnmOn()) {
    l.call("player_enemy_help", "showHelp");
    if (auto* menu = MenuInGame::Instance()) menu->startEnemy();
    l.call("AudioEnemyManager", "playSoundGo");
  }
  l.call("player_control", "sound_go_up");
  if (isControl1_) l.call("player_control_mobile", "startAccelSound");
  released_ = true;
  log().info("race: released");
}

}  // namespace rb
