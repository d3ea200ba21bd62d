/*
 * Plays a scene's sounds through named operations on sources that the scene supplies. Waking
 * registers the instance and binds the operations to their names, along with one fade step for
 * each looping effect; starting then applies the stored volumes and disables the component.
 * One-shots go through a null-tolerant play helper, picked by position, by random variant or
 * directly. Loops are started and faded by LoopFade, with the fade's name as the link between a
 * loop's start, its stop and its bound step.
 */
#include "audio/AudioManager.h"

#include <charconv>
#include <optional>

#include "audio/LoopFade.h"
#include "audio/StoredVolumes.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace rb {

namespace {

// The level index of a race scene ("level_07" is 7); nullopt for the menu and other scenes.
std::optional<int> raceLevelIndex(std::string_view scene) {
  constexpr std::string_view prefix = "level_";
  // The menu and other scenes without the prefix leave here.
  if (!scene.starts_with(prefix)) return std::nullopt;
  const std::string_view digits = scene.substr(prefix.size());
  int index = -1;
  const auto [at, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  // The whole rest must be a number: "level_" has no digits and "level_7b" stops at the b, so both
  // give nullopt.
  if (ec != std::errc() || at != digits.data() + digits.size()) return std::nullopt;
  return index;
}

// A list shorter than its enum gives null instead of reading past the end, and playSource ignores
// null.
AudioSource* at(const std::vector<AudioSource*>& list, std::size_t i) { return i < list.size() ? list[i] : nullptr; }

}  // namespace

// Variant picks differ from run to run until seedVariants sets a fixed seed.
AudioManager::AudioManager() : random_(std::random_device{}()) {}

void AudioManager::awake() {
  registerInstance(*this);
  // The keys are plain strings: renaming a method does not change the name it is bound to, and a
  // new operation needs its own row here to be reachable by name.
  const std::pair<std::string_view, void (AudioManager::*)()> operations[] = {
      {"playGeneric", &AudioManager::playGeneric},
      {"playSelect", &AudioManager::playSelect},
      {"playCancel", &AudioManager::playCancel},
      {"playPresent", &AudioManager::playPresent},
      {"playPresentShow", &AudioManager::playPresentShow},
      {"playLevelMedal", &AudioManager::playLevelMedal},
      {"playNewStage", &AudioManager::playNewStage},
      {"playNewLevel", &AudioManager::playNewLevel},
      {"playLevelTime", &AudioManager::playLevelTime},
      {"playTaskYes", &AudioManager::playTaskYes},
      {"playTaskBut", &AudioManager::playTaskBut},
      {"playUnlockArtifact", &AudioManager::playUnlockArtifact},
      {"playUnlockEnemy", &AudioManager::playUnlockEnemy},
      {"playBuySmth", &AudioManager::playBuySmth},
      {"playCamSwitch", &AudioManager::playCamSwitch},
      {"playColor", &AudioManager::playColor},
      {"playTimeChange", &AudioManager::playTimeChange},
      {"playTimeLast", &AudioManager::playTimeLast},
      {"playTimeLeft", &AudioManager::playTimeLeft},
      {"playItemJump", &AudioManager::playItemJump},
      {"playItemStar", &AudioManager::playItemStar},
      {"playItemArtifact", &AudioManager::playItemArtifact},
      {"playGold", &AudioManager::playGold},
      {"playPlBreak", &AudioManager::playPlBreak},
      {"playRocksBreak", &AudioManager::playRocksBreak},
      {"playItemSpeed", &AudioManager::playItemSpeed},
      {"stopItemSpeed", &AudioManager::stopItemSpeed},
      {"playItemProtected", &AudioManager::playItemProtected},
      {"stopItemProtected", &AudioManager::stopItemProtected},
      {"playWater", &AudioManager::playWater},
      {"stopWater", &AudioManager::stopWater},
      {"playMusic", &AudioManager::playMusic},
      {"muteMusic", &AudioManager::muteMusic},
      {"pauseMusic", &AudioManager::pauseMusic},
      {"unPauseMusic", &AudioManager::unPauseMusic},
      {"pauseSound", &AudioManager::pauseSound},
      {"unPauseSound", &AudioManager::unPauseSound},
      {"changeVolumeSound", &AudioManager::changeVolumeSound},
      {"changeVolumeMusic", &AudioManager::changeVolumeMusic},
  };
  // Copies the member pointer into the lambda, since the table is gone once awake returns.
  for (const auto& [name, operation] : operations) bind(name, [this, op = operation] { (this->*op)(); });
  // The source is looked up on each step, not here, so one assigned after awake is still found.
  for (std::string_view fade : {kSpeedFade, kProtectedFade, kWaterFade})
    bind(fade, [this, fade] { LoopFade::step(*this, loopOf(fade), fade); });
}

void AudioManager::start() {
  changeVolumeSound();
  changeVolumeMusic();
  // Must follow changeVolumeMusic, which would overwrite the training level. In "level_00" a
  // stored 0.8 becomes 0.25, while a stored 0 stays silent; in "level_03" the 0.8 is kept.
  if (music != nullptr && raceLevelIndex(scene().name()) == 0 && music->volume() != 0.0f)
    music->setVolume(kTrainingMusicVolume);
  setEnabled(false);
}

void AudioManager::playSource(AudioSource* source) {
  if (source != nullptr) source->play();
}

// The enum value is the index, so the scene must fill the list in enum order: kCancel plays
// sounds[2].
void AudioManager::playMenu(MenuSound which) { playSource(at(sounds, which)); }
void AudioManager::playClock(ClockSound which) { playSource(at(inGameSounds, which)); }

void AudioManager::playVariant(const std::vector<AudioSource*>& variants) {
  // With no variants, size() - 1 would wrap round to a huge upper bound.
  if (variants.empty()) return;
  // Both bounds are included: three variants give 0 to 2.
  std::uniform_int_distribution<std::size_t> pick(0, variants.size() - 1);
  playSource(variants[pick(random_)]);
}

AudioSource* AudioManager::loopOf(std::string_view fade) const {
  if (fade == kSpeedFade) return item_speed;
  if (fade == kProtectedFade) return item_protected;
  // Every name other than the two above ends up here, so a new looping effect needs its own branch
  // as well as a place in awake's fade list.
  return water_run;
}

// The source passed in must be the one loopOf returns for the same fade, or the stop would fade a
// different source from the one started.
void AudioManager::startLoop(AudioSource* source, std::string_view fade) { LoopFade::start(*this, source, fade); }

void AudioManager::fadeOut(std::string_view fade) { LoopFade::stop(*this, loopOf(fade), fade); }

void AudioManager::muteMusic() {
  // Works on the current volume, so calls add up: 0.8 becomes 0.4, then 0.2. changeVolumeMusic
  // sets the stored value again.
  if (music != nullptr) music->setVolume(music->volume() * 0.5f);
}

void AudioManager::pauseMusic() {
  if (music != nullptr) music->pause();
}

void AudioManager::unPauseMusic() {
  if (music != nullptr) music->unPause();
}

void AudioManager::pauseSound() {
  // Keep this list the same as the one in unPauseSound, so that whatever is paused here can resume
  // there.
  for (AudioSource* s : {item_jump, item_speed, item_protected})
    if (s != nullptr) s->pause();
}

void AudioManager::unPauseSound() {
  for (AudioSource* s : {item_jump, item_speed, item_protected})
    if (s != nullptr) s->unPause();
}

void AudioManager::changeVolumeSound() {
  const float volume = storedVolume(key::settings::soundVolume, log());
  // A run without a back end skips this; the individual sources keep their own volumes either way.
  if (auto* backend = engine().services().find<AudioBackend>()) backend->setListenerVolume(volume);
}

void AudioManager::changeVolumeMusic() {
  const float volume = storedVolume(key::settings::musicVolume, log());
  if (music != nullptr) music->setVolume(volume);
}

}  // namespace rb
