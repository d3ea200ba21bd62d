/*
 * Takes over the race's shared camera, fade and ball when the object is enabled, then polls the
 * finale every frame until it has ended. Racing objects that are absent are skipped, so the scene
 * also runs without them.
 */
#include "content/finale/LastSceneStage.h"

#include "audio/StoredVolumes.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ScreenFade.h"
#include "platform/rig/VirtualCamera.h"
#include "race/ball/CameraFollow.h"
#include "race/ball/player_control.h"
#include "race/flow/GameFinishFinal.h"

namespace rb {

void LastSceneStage::onEnable() {
  aimStartView();
  hideRacingBall();
  if (music != nullptr) music->setVolume(storedVolume(key::settings::musicVolume, log()));
}

void LastSceneStage::update() {
  if (finale == nullptr || !finale->ended()) return;
  setFadeDepth(1.0f);
  // The full fade depth is set once; disabling itself ends the polling.
  setEnabled(false);
}

// Both fades must get the same depth, or one would still black out what the other only dims.
void LastSceneStage::setFadeDepth(float outAlpha) {
  const CameraFollow* camera = CameraFollow::Instance();
  if (camera == nullptr) return;
  for (ScreenFade* fade : {camera->screenColorTrans, camera->screenColorTransFlare})
    if (fade != nullptr) fade->outAlpha = outAlpha;
}

void LastSceneStage::aimStartView() {
  CameraFollow* camera = CameraFollow::Instance();
  if (camera == nullptr) return;
  // The start view's own moves (previews, countdown) would pull it back to the racing ball.
  if (camera->anim_start != nullptr) camera->anim_start->setEnabled(false);
  if (VirtualCamera* view = camera->cam_start) {
    view->follow = cameraMount;
    view->lookAt = ball;
    // With no offset the view sits exactly on the mount, so the animated path is the camera's
    // path.
    view->body.followOffset = glm::vec3(0.0f);
    view->aim.trackedObjectOffset = glm::vec3(0.0f, 2.0f, 0.0f);
    view->lens.fieldOfView = fieldOfView;
    view->distance = 1.0f;
    view->probe.enabled = false;
  }
  setFadeDepth(dimmedView);
}

void LastSceneStage::hideRacingBall() {
  const player_control* racer = player_control::Instance();
  if (racer == nullptr) return;
  // Only the renderers go off; the racing ball's object itself stays active.
  for (MeshRenderer* renderer : {racer->ballRenderer, racer->surfaceRenderer, racer->shadowRenderer})
    if (renderer != nullptr) renderer->setEnabled(false);
}

}  // namespace rb
