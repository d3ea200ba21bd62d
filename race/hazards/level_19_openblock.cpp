/*
 * Moves the block only while activity and the enabled state are both on: the zone entry sets them
 * and a delayed stop clears them. The generator behind the choice of sound is seeded in start from
 * the engine's seed.
 */
#include "race/hazards/level_19_openblock.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"
#include "race/hazards/HazardZone.h"

namespace rb {

level_19_openblock::level_19_openblock() { bind("stop", [this] { stop(); }); }

void level_19_openblock::start() {
  setEnabled(false);
  random_.seed(engine().randomSeed());
}

void level_19_openblock::onTriggerEnter(GameObject& other) {
  if (!hazard::isPlayer(other) || !hazard::zoneOn(col)) return;
  hazard::switchOff(col);
  activity = true;
  setEnabled(true);
  if (spr1 != nullptr) spr1->play();
  if (spr2 != nullptr) spr2->play();
  if (snd != nullptr) {
    // The range includes both ends, so it yields 0 or 1; if the chosen clip is empty, no sound
    // plays and the other is not tried.
    const ClipRef& clip = sound[std::uniform_int_distribution<std::size_t>(0, 1)(random_)];
    if (clip) snd->playOneShot(clip);
  }
  invoke("stop", time);
}

void level_19_openblock::update() {
  if (!activity) return;
  Transform& tr = gameObject().transform();
  // The up axis is turned by the block's rotation, so a tilted block slides along its tilt. At the
  // default 0.8 s it covers about 100 x 0.8 = 80 units. Component::time() is spelled out because
  // the member time hides it.
  tr.position += tr.rotation * glm::vec3(0.0f, 1.0f, 0.0f) * (kRise * static_cast<float>(Component::time().deltaTime()));
}

void level_19_openblock::stop() {
  setEnabled(false);
  activity = false;
  if (spr1 != nullptr) spr1->stop();
}

}  // namespace rb
