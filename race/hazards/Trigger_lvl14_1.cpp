/*
 * Hides a chosen object when the player's ball enters; without one, nothing happens.
 */
#include "race/hazards/Trigger_lvl14_1.h"

#include "platform/core/GameObject.h"
#include "race/hazards/HazardZone.h"

namespace rb {

void Trigger_lvl14_1::onTriggerEnter(GameObject& other) {
  if (hazard::isPlayer(other) && obj != nullptr) obj->setActive(false);
}

}  // namespace rb
