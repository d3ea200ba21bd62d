/*
 * Runs the start countdown and releases the ball at its end. setReady() or setTrainingReady()
 * opens it, then the named calls count1 and count2 each switch a light and schedule the next step,
 * up to count3(). That one lets the ball, the race clock, the recorder and, in an enemy race, the
 * opponent go in a single call, so they begin together. stopCount() breaks the chain by cancelling
 * the pending names. ReadyManager starts this sequence and is asked in return whether the enemy
 * race is on.
 */
#include "race/flow/start_place.h"

#include "audio/AudioManager.h"
#include "pages/CanvSwitchGame.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "race/ball/CameraFollow.h"
#include "race/ball/ControlManager.h"
#include "race/ball/player_affect.h"
#include "race/ball/player_control.h"
#include "race/ball/player_control_mobile.h"
#include "race/flow/GameTimer.h"
#include "race/flow/MenuInGame.h"
#include "race/flow/RaceCountdown.h"
#include "race/flow/ReadyManager.h"
#include "race/shared/EnemyHelp.h"
#include "race/shared/EnemySounds.h"
#include "race/shared/RaceRecorder.h"
#include "race/shared/SkyAnimation.h"

namespace rb {

start_place::start_place() {
  bind("setReady", [this] { setReady(); });
  bind("setTrainingReady", [this] { setTrainingReady(); });
  bind("stopCount", [this] { stopCount(); });
  bind("checkControl", [this] { checkControl(); });
  // The countdown shows 3 when it opens, 2 here, 1 in count2 and 0 in count3, so the release comes
  // three light intervals after the start.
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
  bind("stop", [this] {
    if (auto* affect = scene().findComponent<player_affect>()) affect->stopPlayerAffect();
  });
  bind("updateSound", [this] {
    if (auto* audio = scene().findComponent<AudioManager>()) audio->changeVolumeMusic();
  });
}

void start_place::awake() {
  registerInstance(*this);
  records_.emplace(engine());
}

void start_place::start() { checkControl(); }

void start_place::checkControl() {
  if (records_->plain(key::settings::control) == "1") isControl1_ = true;
}

void start_place::beginCountdown() {
  if (auto* sky = scene().findComponent<SkyAnimation>()) sky->startAnimation();
  if (auto* menu = MenuInGame::Instance()) menu->setupEvent(false);
  if (auto* controls = scene().findComponent<ControlManager>()) controls->menuState(1);
  showCountdown(3);
}

void start_place::showCountdown(int secondsLeft) {
  if (auto* countdown = RaceCountdown::Instance()) countdown->showStep(secondsLeft);
}

// The ready flag is not touched here because ReadyManager::setReady() sets it before calling this.
void start_place::setReady() {
  beginCountdown();
  if (auto* audio = scene().findComponent<AudioManager>()) audio->playMusic();
  if (auto* menu = MenuInGame::Instance()) menu->cart_update();
  if (auto* pages = scene().findComponent<CanvSwitchGame>())
    pages->switch_page_go_fast(ReadyManager::kReadyPage, ReadyManager::kHudPage);
  if (auto* camera = scene().findComponent<CameraFollow>()) camera->showReady();
  invoke("count1", kLightInterval);
}

// ReadyManager calls this directly, not through its own setReady(), so the ready flag has to be
// set from here. No ready panel was open, hence 99 instead of kReadyPage as the page to leave.
void start_place::setTrainingReady() {
  beginCountdown();
  invoke("updateSound", 0.01);
  if (auto* menu = MenuInGame::Instance()) menu->cart_update();
  if (auto* pages = scene().findComponent<CanvSwitchGame>()) pages->switch_page_go_fast(99, ReadyManager::kHudPage);
  if (auto* camera = scene().findComponent<CameraFollow>()) camera->showReady();
  if (auto* ready = ReadyManager::Instance()) ready->setReadyTrain();
  invoke("count1", kLightInterval);
}

void start_place::stopCount() {
  // One of these steps is pending at a time, and the caller need not know which; "stop" is
  // included for a call that comes after the release.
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
  if (auto* affect = scene().findComponent<player_affect>()) {
    affect->setPlayerStart();
    affect->setKinematic(false);
  }
  if (auto* ball = scene().findComponent<player_control>()) {
    ball->startSpr();
    ball->enableCart1Spr();
  }
  if (auto* clock = scene().findComponent<GameTimer>()) clock->StartTimer();
  if (auto* menu = MenuInGame::Instance()) menu->showControlAnim();
  if (auto* camera = scene().findComponent<CameraFollow>()) {
    camera->stopAnimation();
    camera->setStartCamDamp(5.0f);
  }
  // Ends the player_affect start begun above, through stopPlayerAffect(), once kStartPushSeconds
  // have passed.
  invoke("stop", kStartPushSeconds);
  if (auto* recorder = scene().findComponent<RaceRecorder>()) recorder->startRecord();
  // The pointer test comes first, so a scene without a ReadyManager is treated as having no enemy
  // race.
  if (auto* ready = ReadyManager::Instance(); ready != nullptr && ready->getEnmOn()) {
    if (auto* help = scene().findComponent<EnemyHelp>()) help->showHelp();
    if (auto* menu = MenuInGame::Instance()) menu->startEnemy();
    if (auto* enemySounds = scene().findComponent<EnemySounds>()) enemySounds->playSoundGo();
  }
  if (auto* ball = scene().findComponent<player_control>()) ball->sound_go_up();
  // checkControl() read this flag from the settings at scene start.
  if (isControl1_) {
    if (auto* tilt = scene().findComponent<player_control_mobile>()) tilt->startAccelSound();
  }
  released_ = true;
  log().info("race: released");
}

}  // namespace rb
