#include "race/ball/TriggerGameOver.h"

#include "platform/core/GameObject.h"
#include "race/ball/RaceLinks.h"

namespace rb {

void TriggerGameOver::onTriggerEnter(GameObject& other) {
  if (other.tag() != "Player") return;
  race::send(scene(), "MenuInGame", "setGameOver", CallArgs({"0"}));
}

}  // namespace rb
