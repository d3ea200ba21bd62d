/*
 * Breaks obstacles that touch the protection sphere. Outside a protection, trigger events only
 * keep inside_ up to date; starting one smashes what is listed, and later arrivals break on entry.
 */
#include "race/ball/ProtectionShield.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "race/ball/PickupRewards.h"

namespace rb {

bool ProtectionShield::isBreakable(const GameObject& other) {
  return other.tag() == "breakWall" || other.tag() == "breakWall_rock";
}

void ProtectionShield::setProtecting(bool on) {
  protecting_ = on;
  if (!on) return;
  // Iterates over a copy because smash erases from inside_, which would invalidate the loop's
  // iterators.
  const std::vector<GameObject*> reached = inside_;
  for (GameObject* obstacle : reached) smash(*obstacle);
}

void ProtectionShield::onTriggerEnter(GameObject& other) {
  if (!isBreakable(other)) return;
  if (protecting_) return smash(other);
  // An obstacle already listed is not added again, so starting a protection smashes and counts it
  // once.
  if (std::find(inside_.begin(), inside_.end(), &other) == inside_.end()) inside_.push_back(&other);
}

void ProtectionShield::onTriggerExit(GameObject& other) { std::erase(inside_, &other); }

void ProtectionShield::smash(GameObject& obstacle) {
  // Forgotten first, so the next protection does not smash it again.
  std::erase(inside_, &obstacle);
  std::vector<Collider*> colliders;
  obstacle.getComponentsInChildren(colliders);
  for (Collider* collider : colliders) collider->setEnabled(false);
  pickup::hideLooks(obstacle);
  if (auto* audio = scene().findComponent<AudioManager>()) audio->playRocksBreak();
  ++smashed_;
}

}  // namespace rb
