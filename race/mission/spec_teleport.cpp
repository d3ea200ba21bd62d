/*
 * Moves the scene's ball to a target point on each entry, after the sound, burst and camera
 * effects. The gate stays on afterwards, so it can be used repeatedly.
 */
#include "race/mission/spec_teleport.h"

#include "audio/AudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "race/ball/CameraFollow.h"
#include "race/ball/player_boom.h"
#include "race/ball/player_control.h"

namespace rb {

void spec_teleport::awake() {
  if (particle != nullptr) particle->play();
}

void spec_teleport::onTriggerEnter(GameObject&) {
  // Without a target the entry does nothing and is not counted.
  if ((col != nullptr && !col->enabled()) || target == nullptr) return;
  ++uses_;
  if (AudioManager* audio = AudioManager::Instance()) audio->playItemArtifact();
  if (player_boom* boom = player_boom::Instance()) boom->setCrystal();
  if (auto* camera = scene().findComponent<CameraFollow>()) {
    camera->setFov(kTeleportFov);
    camera->setTeleport();
  }
  // It is the ball that moves, even if another object entered.
  if (auto* ball = scene().findComponent<player_control>()) ball->teleportPlayer(target->worldPosition());
}

}  // namespace rb
