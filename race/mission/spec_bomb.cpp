/*
 * Plays an idle effect until the first entry, then breaks the ball and swaps the idle effect for
 * the explosion.
 */
#include "race/mission/spec_bomb.h"

#include "audio/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "race/ball/player_control.h"

namespace rb {

void spec_bomb::awake() {
  if (spr_boom2 != nullptr) spr_boom2->play();
}

void spec_bomb::onTriggerEnter(GameObject&) {
  // The flag keeps the bomb to one explosion even when it has no collider to switch off.
  if (exploded_ || (col != nullptr && !col->enabled())) return;
  exploded_ = true;
  if (col != nullptr) col->setEnabled(false);
  if (spr_boom1 != nullptr) spr_boom1->play();
  if (spr_boom2 != nullptr) spr_boom2->stop();
  if (auto* ball = scene().findComponent<player_control>()) ball->breakBall();
  if (mesh != nullptr) mesh->setActive(false);
  // The bomb's own sound replaces the shared break sound; the two never play together.
  if (sound != nullptr) {
    sound->play();
  } else if (AudioManager* audio = AudioManager::Instance()) {
    audio->playRocksBreak();
  }
}

}  // namespace rb
