/*
 * Tracks whether the rival touches ground by counting the solid objects in its trigger, and
 * changes its dust and trails at the switch between ground and air. Landing plays the dust and
 * shrinks the trails step by step; take-off waits, then stops the dust and widens them. Both
 * changes run as repeating calls that cancel themselves at their target, and starting one cancels
 * the other.
 */
#include "race/enemy/playerEnemy_isAir.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

namespace rb {

playerEnemy_isAir::playerEnemy_isAir() {
  bind("hide_particle", [this] { hideStep(); });
  bind("show_particle", [this] { showStep(); });
}

void playerEnemy_isAir::awake() {
  // Widths must be read before setTrails overwrites them. A null trail still adds an entry, which
  // keeps the indexes of both lists in step.
  for (const TrailRenderer* trail : trails) authoredWidths_.push_back(trail != nullptr ? trail->startWidth : 0.0f);
  setTrails(hide_trail);
}

bool playerEnemy_isAir::isGround(const GameObject& other) {
  if (other.tag() == "playerShadow" || other.tag() == "Player") return false;
  std::vector<Collider*> colliders;
  other.getComponentsInChildren(colliders);
  // One solid collider on the object or its children is enough; objects made up of triggers alone,
  // such as zones, do not count as ground.
  for (const Collider* collider : colliders)
    if (!collider->isTrigger) return true;
  return false;
}

void playerEnemy_isAir::onTriggerEnter(GameObject& other) {
  if (!isGround(other)) return;
  // Rolling from one piece of ground onto an overlapping one takes the count from 1 to 2 and back
  // to 1, so neither landed nor tookOff runs.
  if (grounds_++ == 0) landed();
}

void playerEnemy_isAir::onTriggerExit(GameObject& other) {
  // An exit without a counted entry is ignored, which keeps the count from going below zero.
  if (!isGround(other) || grounds_ == 0) return;
  if (--grounds_ == 0) tookOff();
}

float playerEnemy_isAir::firstTrailWidth() const {
  // Also guards the division: an authored width of zero, as stored for a null trail, gives 0.
  if (trails.empty() || trails.front() == nullptr || authoredWidths_.empty() || authoredWidths_.front() <= 0.0f)
    return 0.0f;
  return trails.front()->startWidth / authoredWidths_.front();
}

void playerEnemy_isAir::setTrails(float width) {
  // The last shrinking step can overshoot: 0.05 less 0.1 is below zero, and a trail needs a width
  // of at least 0.
  width = std::max(width, 0.0f);
  for (std::size_t i = 0; i < trails.size() && i < authoredWidths_.size(); ++i)
    if (trails[i] != nullptr) trails[i]->startWidth = authoredWidths_[i] * width;
}

void playerEnemy_isAir::landed() {
  cancelInvoke("hide_particle");
  cancelInvoke("show_particle");
  if (spr != nullptr) spr->play();
  // Continues from the width on show, so landing while the trails are still growing does not make
  // them jump.
  trail_width = firstTrailWidth();
  invokeRepeating("hide_particle", 0.0, kStep);
}

void playerEnemy_isAir::tookOff() {
  cancelInvoke("hide_particle");
  cancelInvoke("show_particle");
  trail_width = firstTrailWidth();
  // A hop shorter than kAirDelay is cancelled by landed before the first step, so neither dust nor
  // trails react to it.
  invokeRepeating("show_particle", kAirDelay, kStep);
}

void playerEnemy_isAir::hideStep() {
  if (trail_width > hide_trail) {
    trail_width -= 0.1f;
    setTrails(trail_width);
    return;
  }
  setTrails(hide_trail);
  cancelInvoke("hide_particle");
}

void playerEnemy_isAir::showStep() {
  if (spr != nullptr) spr->stop(true, StopBehavior::StopEmitting);
  // Tests the width on the trail itself, as a fraction of the authored one. From 0.5, two steps of
  // 0.05 bring it to 0.6.
  if (firstTrailWidth() < show_trail) {
    trail_width += 0.05f;
    setTrails(trail_width);
    return;
  }
  setTrails(show_trail);
  cancelInvoke("show_particle");
}

}  // namespace rb
