/*
 * Ends the race as game over, with the ball unbroken, when an object tagged "Player" enters the
 * trigger.
 */
#include "race/ball/TriggerGameOver.h"

#include "platform/core/GameObject.h"
#include "race/shared/RaceMenu.h"
#include "race/shared/SceneLinks.h"

namespace rb {

void TriggerGameOver::onTriggerEnter(GameObject& other) {
  if (other.tag() != "Player") return;
  if (auto* menu = race::find<RaceMenu>(scene())) menu->setGameOver(false);
}

}  // namespace rb
