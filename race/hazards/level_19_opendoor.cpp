/*
 * Takes the artifact count once, at the entry, and derives both the lit slots and the door from
 * it. Two independent timers follow: stopSpr runs after every counted entry, openDoor only for the
 * full set, and openDoor then schedules stopRocks. counted_ keeps the result for artifactsCounted,
 * which answers -1 until then.
 */
#include "race/hazards/level_19_opendoor.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "race/hazards/HazardZone.h"
#include "store/RecordKeys.h"
#include "store/Records.h"

namespace rb {

level_19_opendoor::level_19_opendoor() {
  bind("openDoor", [this] { openDoor(); });
  bind("stopSpr", [this] { stopSpr(); });
  bind("stopRocks", [this] { stopRocks(); });
}

void level_19_opendoor::onTriggerEnter(GameObject& other) {
  if (!hazard::isPlayer(other) || !hazard::zoneOn(col)) return;
  hazard::switchOff(col);
  // With 18 from earlier races and 2 from this one n is 20, and the door opens.
  const int n = Records::getInt(key::profile::artifacts) + Records::getInt(key::race::artifactTaken);
  counted_ = n;
  log().info("level_19 door: " + std::to_string(n) + " artifacts");
  if (n == kAllArtifacts) invoke("openDoor", kOpenAfter);
  if (n >= 1) {
    if (door_check != nullptr) door_check->play();
    // Limited by the list: n = 20 with 12 entries lights 12. The n >= 1 check above also keeps a
    // negative n from turning into a huge unsigned value.
    const auto lit = std::min(static_cast<std::size_t>(n), anim_artifact.size());
    for (std::size_t i = 0; i < lit; ++i)
      if (anim_artifact[i] != nullptr) anim_artifact[i]->setEnabled(true);
  }
  // Scheduled even when n is 0. With the full set the door starts to open 0.25 s before the slots
  // settle.
  invoke("stopSpr", kSlotsSettle);
}

void level_19_opendoor::stopSpr() {
  for (ParticleSystem* effect : spr)
    if (effect != nullptr) effect->stop();
  for (MeshRenderer* slot : art_mesh)
    if (slot != nullptr) slot->material = art_apply;
}

void level_19_opendoor::openDoor() {
  if (anim != nullptr) anim->setTrigger("open");
  for (ParticleSystem* dust : spr_rock)
    if (dust != nullptr) dust->play();
  if (door_open != nullptr) door_open->play();
  // Counted from the opening, so the dust ends 1.75 + 1.5 = 3.25 s after the entry.
  invoke("stopRocks", kDustFor);
}

void level_19_opendoor::stopRocks() {
  for (ParticleSystem* dust : spr_rock)
    if (dust != nullptr) dust->stop();
}

}  // namespace rb
