/*
 * Runs the intro as a chain of delayed calls: start sets up shot 0, and each nextScene advances
 * scene_number, applies that shot's animation, camera and effects, then schedules its successor.
 * The last shot schedules loadTraining instead, which can also be called early. That step ends the
 * chain, saves the tutorial progress and hands over to the course's scene.
 */
#include "intro/Anim_Intro_Control.h"

#include <string>

#include "menu/LoadManager.h"
#include "intro/SkyFogIntro.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/rig/VirtualCamera.h"
#include "store/Records.h"
#include "store/SavingManager.h"

namespace rb {

namespace {

// Serves as both the threshold and the value written: stage 0 or 1 becomes 2, while stage 5 stays
// 5.
constexpr int kTrainingStep = 2;  // plain record 0 "first": the training course comes next
constexpr const char* kTrainingScene = "level_00";

}  // namespace

void Anim_Intro_Control::awake() {
  registerInstance(*this);
  bind("nextScene", [this] { nextScene(); });
  bind("loadTraining", [this] { loadTraining(); });
}

void Anim_Intro_Control::start() {
  scene_number = 0;
  // Only the first camera starts enabled, since switchCamera later turns off just the previous
  // shot's camera.
  for (std::size_t i = 0; i < cameras.size(); ++i)
    if (cameras[i] != nullptr) cameras[i]->setEnabled(i == 0);
  if (anim != nullptr) {
    anim->play("0");
    anim->setSpeed(kShots[0].speed);
  }
  invoke("nextScene", kShots[0].nextAfter);
}

void Anim_Intro_Control::nextScene() {
  // Stops at shot 17, which also keeps the index into kShots within its 18 entries.
  if (scene_number >= kLastShot) return;
  const int shot = ++scene_number;
  if (anim != nullptr) {
    anim->play(std::to_string(shot));
    anim->setSpeed(kShots[static_cast<std::size_t>(shot)].speed);
  }
  switchCamera(shot - 1, shot);

  SkyFogIntro* sky = SkyFogIntro::Instance();
  // Shots 11 to 15 change the ambient light here and shot 16 does so in its own case, so each
  // takes one step.
  const bool lightStep = shot >= kFirstLightStep && shot <= kLastLightStep;
  // Shot 16 sets its fog before the light steps; the others step first.
  if (lightStep && shot != kLastLightStep && sky != nullptr) sky->changeAmbient();
  RenderSettings& settings = RenderSettings::of(scene());
  switch (shot) {
    case kHouseShadowShot:
      if (house_shadow != nullptr) house_shadow->setEnabled(true);
      break;
    case kRockShot:
      if (anim_boom != nullptr) {
        anim_boom->setEnabled(true);
        anim_boom->play("anim_bone_rock_go");
      }
      if (exp1 != nullptr) exp1->play();
      if (sound != nullptr) sound->play();
      // Delays count game time, so at scale 0.2 this shot's 0.8 s last about 4 real seconds.
      time().setTimeScale(kRockTimeScale);
      break;
    case kRocksFallShot:
      for (FallingRock* rock : rocks_fall)
        if (rock != nullptr) rock->startFall();
      time().setTimeScale(kRocksFallTimeScale);
      break;
    case 15:
      settings.fogEndDistance = kFogEndShot15;
      break;
    case kLastLightStep:
      // Only the stored text "0" selects the nearer fog end; any other value gets the normal one.
      settings.fogEndDistance = Records::getText(key::settings::quality) == "0" ? kFogEndLowQuality : kFogEnd;
      if (sky != nullptr) sky->changeAmbient();
      break;
    default:
      break;
  }
  // Scheduled after the switch, so the shot's effects and time scale are already applied.
  if (shot == kLastShot) invoke("loadTraining", kShots[static_cast<std::size_t>(shot)].nextAfter);
  else invoke("nextScene", kShots[static_cast<std::size_t>(shot)].nextAfter);
}

void Anim_Intro_Control::switchCamera(int from, int to) {
  // A missing or null camera is skipped, so the list may be shorter than the shots; the previous
  // camera is still switched off.
  auto at = [this](int i) -> VirtualCamera* {
    return i >= 0 && static_cast<std::size_t>(i) < cameras.size() ? cameras[static_cast<std::size_t>(i)] : nullptr;
  };
  if (VirtualCamera* previous = at(from)) previous->setEnabled(false);
  if (VirtualCamera* next = at(to)) next->setEnabled(true);
}

void Anim_Intro_Control::loadTraining() {
  // The skip button and the last shot's timer both lead here: load once.
  if (trainingRequested_) return;
  trainingRequested_ = true;
  // Either timer may still be pending after a skip; cancelling both keeps further shots from
  // starting during the load.
  cancelInvoke("nextScene");
  cancelInvoke("loadTraining");
  // A player who replays the intro after later tutorial steps keeps them.
  if (Records::getInt(key::settings::tutorialStage) < kTrainingStep)
    Records::setInt(key::settings::tutorialStage, kTrainingStep);
  // The new stage is saved before any scene load is requested.
  SavingManager::saveData();
  if (loading_page != nullptr) loading_page->setActive(true);
  if (skip_button != nullptr) skip_button->setActive(false);
  if (LoadManager* loader = LoadManager::Instance()) {
    loader->loadScene(kTrainingScene);
  } else {
    log().warning("Anim_Intro_Control: no LoadManager in the scene; loading the training course directly");
    engine().loadScene(kTrainingScene);
  }
}

}  // namespace rb
