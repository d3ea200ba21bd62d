/*
 * Stages the swap between two balls by switching renderers, materials and particle effects. The
 * steps are bound to names, so delayed calls can reach them. train1 has to run before train9,
 * which undoes its hiding and removes the intro ball.
 */
#include "race/flow/training_start_intro.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace rb {

namespace {

void playEffect(ParticleSystem* effect) {
  if (effect != nullptr) effect->play();
}

}  // namespace

training_start_intro::training_start_intro() {
  bind("train1", [this] { train1(); });
  bind("train3", [this] { train3(); });
  bind("train9", [this] { train9(); });
  // The delayed half of train3: each renderer and effect is tested for null, so a scene may leave
  // some out.
  bind("train3_1", [this] {
    playEffect(spr2);
    if (player_intro != nullptr) player_intro->material = mat;
    if (player_intro_normal != nullptr) player_intro_normal->material = mat_normal;
  });
}

void training_start_intro::awake() { registerInstance(*this); }

void training_start_intro::showRacingBall(bool shown) {
  for (MeshRenderer* r : {player_mesh, player_normal, player_shadow})
    if (r != nullptr) r->setEnabled(shown);
}

void training_start_intro::train1() { showRacingBall(false); }

void training_start_intro::train3() {
  playEffect(spr1);
  invoke("train3_1", kComeAliveDelay);
}

void training_start_intro::train9() {
  showRacingBall(true);
  // Deactivates the whole objects, which also stops whatever else sits on them.
  for (MeshRenderer* r : {player_intro, player_intro_normal})
    if (r != nullptr) r->gameObject().setActive(false);
}

}  // namespace rb
