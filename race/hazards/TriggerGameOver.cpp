/*
 * Passes the entry of the object tagged "Player" on to the scene's race menu, if there is one.
 */
#include "race/hazards/TriggerGameOver.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "race/shared/RaceMenu.h"

namespace rb {

void TriggerGameOver::onTriggerEnter(GameObject& other) {
  if (other.tag() != "Player") return;
  if (auto* menu = scene().findComponent<RaceMenu>()) menu->setGameOver(false);
}

}  // namespace rb
