/*
 * Runs the mine as a chain of delayed named calls: the wake zone schedules go, go starts the
 * motion and schedules boom, and boom schedules stop_boom. The component's enabled state gates the
 * blinking in update, while mesh1's enabled state decides whether boom may still act. Contact with
 * the body can call boom ahead of the timer.
 */
#include "race/hazards/enemyRed.h"

#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "race/hazards/HazardZone.h"
#include "race/hazards/MinePath.h"
#include "race/hazards/enemyRedCol.h"

namespace rb {

enemyRed::enemyRed() {
  bind("go", [this] { go(); });
  bind("boom", [this] { boom(); });
  bind("stop_boom", [this] { stopBoom(); });
}

void enemyRed::start() {
  setEnabled(false);  // the lamp blinks only while the mine runs
  if (col_boom != nullptr) col_boom->setEnabled(false);
}

void enemyRed::onTriggerEnter(GameObject& other) {
  // Its own body rides inside its zone: only something else wakes it.
  for (const GameObject* up = &other; up != nullptr; up = up->parent())
    if (up == &gameObject()) return;
  if (!hazard::zoneOn(col)) return;
  hazard::switchOff(col);
  invoke("go", kGoDelay);
}

void enemyRed::go() {
  if (spl_cont != nullptr) {
    spl_cont->prepare();
    spl_cont->follow();
  }
  if (snd_start != nullptr) snd_start->play();
  if (spr1 != nullptr) spr1->play(false);
  if (spr_start1 != nullptr) spr_start1->play();
  if (spr_start2 != nullptr) spr_start2->play();
  // This timer is not cancelled when contact sets the mine off early; the mesh1 check in boom
  // makes the late call do nothing.
  invoke("boom", time);
  // Until this flag is set the body ignores the ball, so touching a waiting mine has no effect.
  if (body != nullptr) body->isRun = true;
  blinkClock_ = 0.0;
  setEnabled(true);
}

void enemyRed::update() {
  blinkClock_ += Component::time().deltaTime();
  // fmod folds the clock into one period: at 0.40 s the remainder is 0.10, below 0.15, so the lamp
  // is lit; at 0.50 s it is 0.20 and the lamp is dark.
  const bool lit = std::fmod(blinkClock_, kBlinkPeriod) < kBlinkPeriod * 0.5;
  if (mesh2 != nullptr && mesh1 != nullptr && mesh1->enabled()) mesh2->setEnabled(lit);
}

void enemyRed::boom() {
  // A hidden body means the blast has already happened; without a mesh1 the mine does not explode
  // at all.
  if (mesh1 == nullptr || !mesh1->enabled()) return;
  exploded_ = true;
  setEnabled(false);
  if (snd_boom != nullptr) snd_boom->play();
  if (spr1 != nullptr) spr1->stop();
  if (spr_boom != nullptr) spr_boom->play();
  mesh1->setEnabled(false);
  if (mesh2 != nullptr) mesh2->setEnabled(false);
  if (col_boom != nullptr) {
    // Sized before it is enabled, so the sphere does not open at its scene radius.
    col_boom->radius = kBlastRadius;
    col_boom->setEnabled(true);
  }
  invoke("stop_boom", kBlastSeconds);
}

void enemyRed::stopBoom() {
  if (col_boom != nullptr) col_boom->setEnabled(false);
}

}  // namespace rb
