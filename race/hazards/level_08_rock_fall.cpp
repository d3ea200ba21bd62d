/*
 * Moves one rock by hand each frame and swaps it for loose pieces at the impact. startFall enables
 * update, which looks ahead and then moves the rock; a surface found ahead or a zone entry leads
 * to breakApart, which ends the motion and schedules the freeze. isFalling lets a fall break only
 * once, and broken_ keeps startFall from starting the rock again.
 */
#include "race/hazards/level_08_rock_fall.h"

#include <glm/gtc/quaternion.hpp>

#include "audio/AudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Ray.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace rb {

level_08_rock_fall::level_08_rock_fall() {
  bind("startFall", [this] { startFall(); });
  bind("stopRocks", [this] { stopRocks(); });
}

// A rock already marked isFalling in the scene set-up moves from the start, without the trail and
// mesh that startFall switches on.
void level_08_rock_fall::start() { setEnabled(isFalling); }

void level_08_rock_fall::startFall() {
  if (isFalling || broken_) return;
  isFalling = true;
  if (particle != nullptr) particle->play(false);
  if (meshFullRock != nullptr) meshFullRock->setEnabled(true);
  setEnabled(true);
}

void level_08_rock_fall::update() {
  if (!isFalling) return;
  Transform& tr = gameObject().transform();
  // Forward is the local -Z axis, so the object's rotation aims the fall.
  const glm::vec3 forward = tr.rotation * glm::vec3(0.0f, 0.0f, -1.0f);
  // At 60 frames per second this is 800 / 60, about 13.3 units.
  const float step = kSpeed * static_cast<float>(time().deltaTime());
  // A surface within this frame's move stops it there: its zone alone would let a fast rock
  // through a static track or ground.
  if (PhysicsWorld* world = PhysicsWorld::of(scene()); world != nullptr && radius > 0.0f && step > 0.0f) {
    SweepFilter filter;
    // Trigger zones are not surfaces and must not stop the rock, and the rock itself is left out
    // so that the sweep does not end on its own body.
    filter.hitTriggers = false;
    filter.ignored = &gameObject();
    if (auto hit = world->sphereCast({tr.position, forward}, radius, step, filter)) {
      // breakApart places the pieces at the rock's world position, so the rock is moved to the
      // contact first.
      gameObject().setWorldPosition(tr.position + forward * hit->distance);
      breakApart();
      return;
    }
  }
  const glm::vec3 next = gameObject().worldPosition() + forward * step;
  if (rigidFullRock != nullptr) rigidFullRock->movePosition(next);
  gameObject().setWorldPosition(next);
}

void level_08_rock_fall::onTriggerEnter(GameObject& /*other*/) {
  if (isFalling) breakApart();
}

void level_08_rock_fall::breakApart() {
  // Cleared before the swap, so a zone entry during or after it cannot break the rock a second
  // time.
  isFalling = false;
  broken_ = true;
  setEnabled(false);
  if (rigidFullRock != nullptr) rigidFullRock->setKinematic(true);
  if (meshFullRock != nullptr) meshFullRock->setEnabled(false);
  if (col != nullptr) col->setEnabled(false);
  if (rocks != nullptr) {
    // Moved before it is activated, so the pieces come to life at the impact and not at their
    // scene position.
    rocks->setWorldPosition(gameObject().worldPosition());
    rocks->setActive(true);
  }
  if (particle != nullptr) particle->stop(false);
  if (spr_wave != nullptr) spr_wave->play();
  if (AudioManager* audio = AudioManager::Instance()) audio->playRocksBreak();
  invoke("stopRocks", kFreezeAfter);
}

void level_08_rock_fall::stopRocks() {
  // A kinematic body no longer answers to gravity or contacts, so each piece holds its pose.
  for (Rigidbody* piece : rigidRocks)
    if (piece != nullptr) piece->setKinematic(true);
}

}  // namespace rb
