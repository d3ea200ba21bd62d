/*
 * Plays and stops the ball's particle bursts on request, by direct call or by the names bound in
 * the constructor.
 */
#include "race/ball/player_boom.h"

#include <string>

#include "platform/render/ParticleSystem.h"

namespace rb {

player_boom::player_boom() {
  bind("setAbil1", [this] { setAbil1(); });
  bind("setAbil2", [this] { setAbil2(); });
  bind("setAbil3", [this] { setAbil3(); });
  bind("setAbil4", [this] { setAbil4(); });
  bind("setGold", [this] { setGold(); });
  bind("setStar", [this] { setStar(); });
  bind("setArtifact", [this] { setArtifact(); });
  bind("setCrystal", [this] { setCrystal(); });
  bind("setWater", [this] { setWater(); });
  // The lambda copies i, so each name keeps its own number: "Stop3" stops abil[2].
  for (int i = 1; i <= 4; ++i) bind("Stop" + std::to_string(i), [this, i] { stopAbil(i - 1); });
  bind("stopWater", [this] { stopWater(); });
}

void player_boom::awake() { registerInstance(*this); }

void player_boom::stopAbil(int index) {
  // at() throws for an index outside 0 to 3; an empty slot is skipped.
  if (ParticleSystem* effect = abil.at(static_cast<std::size_t>(index))) effect->stop();
}

void player_boom::stopWater() {
  if (water != nullptr) water->stop(true, StopBehavior::StopEmitting);
}

void player_boom::restart(ParticleSystem* effect) {
  if (effect == nullptr) return;
  // Clearing first removes particles left from the previous burst, so the new one starts from
  // nothing.
  effect->stop(true, StopBehavior::StopEmittingAndClear);
  effect->play();
}

void player_boom::play(ParticleSystem* effect) {
  if (effect != nullptr) effect->play();
}

}  // namespace rb
