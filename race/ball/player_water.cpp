#include "race/ball/player_water.h"

#include "platform/core/GameObject.h"
#include "race/ball/RaceLinks.h"
#include "race/ball/player_control.h"

namespace rb {

void player_water::onTriggerEnter(GameObject& other) {
  if (other.tag() != "water") return;
  ++zones_;
  race::send(scene(), "player_boom", "setWater");
  if (player_control* ball = player_control::Instance()) ball->setWaterSpeed();
  race::send(scene(), "AudioManager", "playWater");
}

void player_water::onTriggerExit(GameObject& other) {
  if (other.tag() != "water") return;
  --zones_;
  race::send(scene(), "player_boom", "stopWater");
  if (player_control* ball = player_control::Instance()) ball->stopWaterSpeed();
  race::send(scene(), "AudioManager", "stopWater");
}

}  // namespace rb
