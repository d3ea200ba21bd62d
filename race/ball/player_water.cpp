/*
 * Turns the ball's contact with objects tagged "water" into paired start and stop calls for the
 * bursts, the ball's speed and the sound. Whichever of these receivers is absent is skipped, and
 * the count of zones is kept regardless.
 */
#include "race/ball/player_water.h"

#include "audio/AudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "race/ball/player_control.h"
#include "race/shared/BallBursts.h"

namespace rb {

void player_water::onTriggerEnter(GameObject& other) {
  if (other.tag() != "water") return;
  ++zones_;
  if (auto* bursts = scene().findComponent<BallBursts>()) bursts->setWater();
  if (player_control* ball = player_control::Instance()) ball->setWaterSpeed();
  if (auto* audio = scene().findComponent<AudioManager>()) audio->playWater();
}

void player_water::onTriggerExit(GameObject& other) {
  // The same tag test as on entry, so that objects which never raised zones_ cannot lower it.
  if (other.tag() != "water") return;
  --zones_;
  if (auto* bursts = scene().findComponent<BallBursts>()) bursts->stopWater();
  if (player_control* ball = player_control::Instance()) ball->stopWaterSpeed();
  if (auto* audio = scene().findComponent<AudioManager>()) audio->stopWater();
}

}  // namespace rb
