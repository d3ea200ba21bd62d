/*
 * Passes each zone entry to an animator, whatever object entered.
 */
#include "race/hazards/training_rocks.h"

#include "platform/anim/Animator.h"

namespace rb {

void training_rocks::onTriggerEnter(GameObject& /*other*/) {
  if (anim != nullptr) anim->setTrigger("anim_rock");
}

}  // namespace rb
