/*
 * Halts the training run in two stages: entering the zone slows the game and sets up view and
 * texts, then the delayed action stops time. Subclasses supply the content through stop() and the
 * three hooks. Each manager is optional, and a missing one skips only its own part.
 */
#include "race/hazards/TrainingStopZone.h"

#include "audio/AudioManager.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "race/ball/CameraFollow.h"
#include "race/ball/ControlManager.h"
#include "race/ball/player_control.h"
#include "race/flow/MenuInGame.h"
#include "race/flow/ReadyManager.h"
#include "race/hazards/HazardZone.h"

namespace rb {

// An override of awake has to call this one, or the delayed "action" has no method bound to it.
void TrainingStopZone::awake() { bind("action", [this] { action(); }); }

void TrainingStopZone::onTriggerEnter(GameObject& other) {
  if (!hazard::isPlayer(other) || !hazard::zoneOn(col)) return;
  // Switched off before anything else, so a further entry is turned away by the check above.
  hazard::switchOff(col);
  const Stop s = stop();
  if (ControlManager* controls = ControlManager::Instance()) {
    controls->menuVisibility(false);
    controls->hideAbil();
  }
  time().setTimeScale(kSlowScale);
  if (AudioManager* audio = AudioManager::Instance()) audio->playCamSwitch();
  if (player_control* ball = player_control::Instance()) ball->mute_snd();
  CameraFollow* camera = CameraFollow::Instance();
  if (camera != nullptr) camera->trainingView(s.view);
  afterView();
  if (camera != nullptr) camera->setCamBlendTime(s.blendTime);
  beforeSwitch();
  if (camera != nullptr) camera->switchCam(true);
  beforeTexts();
  if (ReadyManager* ready = ReadyManager::Instance()) {
    ready->updateText(s.header, s.body);
    ready->showDesc();
    ready->setStopCount(kStopCount);
  }
  // The full stop has to wait for action(): at scale 0 the game time this delay runs on would
  // stand still.
  invoke("action", kActionDelay);
}

void TrainingStopZone::action() {
  time().setTimeScale(0.0);
  if (MenuInGame* menu = MenuInGame::Instance()) menu->setupEvent(true);
}

}  // namespace rb
