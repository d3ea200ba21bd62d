#include "race/ball/player_water.h"

#include "audio/AudioManager.h"
#include "platform/core/GameObject.h"
#include "race/ball/player_control.h"
#include "race/shared/BallBursts.h"
#include "race/shared/SceneLinks.h"

namespace rb {

void player_water::onTriggerEnter(GameObject& other) {
  if (other.tag() != "water") return;
  ++zones_;
  if (auto* bursts = race::find<BallBursts>(scene())) bursts->setWater();
  if (player_control* ball = player_control::Instance()) ball->setWaterSpeed();
  if (auto* audio = race::find<AudioManager>(scene())) audio->playWater();
}

void player_water::onTriggerExit(GameObject& other) {
  if (other.tag() != "water") return;
  --zones_;
  if (auto* bursts = race::find<BallBursts>(scene())) bursts->stopWater();
  if (player_control* ball = player_control::Instance()) ball->stopWaterSpeed();
  if (auto* audio = race::find<AudioManager>(scene())) audio->stopWater();
}

}  // namespace rb
