/*
 * Plays the rival's sounds through optional audio sources and offers them as named operations.
 * One-off sounds start directly; the three loops go through LoopFade, which is given this
 * component, the source and a fade name. That name is also bound here to a fade step, so start,
 * stop and step of a loop must use the same one.
 */
#include "race/enemy/AudioEnemyManager.h"

#include <utility>

#include "audio/LoopFade.h"
#include "platform/audio/AudioSource.h"

namespace rb {

namespace {

void playSource(AudioSource* source) {
  if (source != nullptr) source->play();
}

}  // namespace

AudioEnemyManager::AudioEnemyManager() : random_(std::random_device{}()) {
  const std::pair<std::string_view, void (AudioEnemyManager::*)()> operations[] = {
      {"playSoundGo", &AudioEnemyManager::playSoundGo},
      {"playItemJump", &AudioEnemyManager::playItemJump},
      {"playItemStar", &AudioEnemyManager::playItemStar},
      {"playGold", &AudioEnemyManager::playGold},
      {"playItemSpeed", &AudioEnemyManager::playItemSpeed},
      {"stopItemSpeed", &AudioEnemyManager::stopItemSpeed},
      {"playItemProtected", &AudioEnemyManager::playItemProtected},
      {"stopItemProtected", &AudioEnemyManager::stopItemProtected},
      {"playWater", &AudioEnemyManager::playWater},
      {"stopWater", &AudioEnemyManager::stopWater},
      {"pauseSound", &AudioEnemyManager::pauseSound},
      {"UnPauseSound", &AudioEnemyManager::unPauseSound},
  };
  // Calls the member function through its pointer. op is copied into the lambda because the table
  // is a local that is gone once the constructor returns.
  for (const auto& [name, operation] : operations) bind(name, [this, op = operation] { (this->*op)(); });
  // The captured views stay valid after the loop because the fade names are string literals.
  for (std::string_view fade : {kSpeedFade, kProtectedFade, kWaterFade})
    bind(fade, [this, fade] { LoopFade::step(*this, loopOf(fade), fade); });
}

void AudioEnemyManager::awake() { registerInstance(*this); }

void AudioEnemyManager::playSoundGo() { playSource(sound_go); }
void AudioEnemyManager::playItemJump() { playSource(item_jump); }
void AudioEnemyManager::playItemStar() { playSource(item_star); }

void AudioEnemyManager::playGold() {
  // With no variants, size() - 1 would wrap round to a huge unsigned number. The distribution
  // includes both ends, so three variants give indexes 0 to 2.
  if (gold.empty()) return;
  std::uniform_int_distribution<std::size_t> pick(0, gold.size() - 1);
  playSource(gold[pick(random_)]);
}

void AudioEnemyManager::playItemSpeed() { LoopFade::start(*this, item_speed, kSpeedFade); }
void AudioEnemyManager::stopItemSpeed() { LoopFade::stop(*this, item_speed, kSpeedFade); }
void AudioEnemyManager::playItemProtected() { LoopFade::start(*this, item_protected, kProtectedFade); }
void AudioEnemyManager::stopItemProtected() { LoopFade::stop(*this, item_protected, kProtectedFade); }
void AudioEnemyManager::playWater() { LoopFade::start(*this, water_run, kWaterFade); }
void AudioEnemyManager::stopWater() { LoopFade::stop(*this, water_run, kWaterFade); }

AudioSource* AudioEnemyManager::loopOf(std::string_view fade) const {
  if (fade == kSpeedFade) return item_speed;
  if (fade == kProtectedFade) return item_protected;
  // The fallthrough serves kWaterFade, the last of the three names bound in the constructor; a new
  // loop needs its own test above this.
  return water_run;
}

std::vector<AudioSource*> AudioEnemyManager::pausable() const {
  // The gold variants and water_run are not in this list, so a pause leaves them as they are.
  // Entries may be null, which both callers check.
  return {item_jump, item_speed, item_protected, item_star, sound_go};
}

void AudioEnemyManager::pauseSound() {
  for (AudioSource* source : pausable())
    if (source != nullptr) source->pause();
}

void AudioEnemyManager::unPauseSound() {
  for (AudioSource* source : pausable())
    if (source != nullptr) source->unPause();
}

}  // namespace rb
