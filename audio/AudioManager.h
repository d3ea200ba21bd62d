#pragma once
// The single sound player of a scene: every menu click, reward jingle, race effect and the
// music go through one operation each, so callers only name the sound they want. It applies
// the two stored volumes ("vol_snd" as the listener's global volume, "vol_msc" as the music
// source's own), fades the looping effects out instead of cutting them, and picks a random
// variant for the sounds that have several. A missing source (a menu sound in a race scene)
// makes its operation do nothing.
#include <random>
#include <string_view>
#include <vector>

#include "localization/LanguageButtonSound.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "race/shared/RaceClockSounds.h"

namespace rb {

class AudioManager : public Component,
                     public SingleInstance<AudioManager>,
                     public RaceClockSounds,
                     public LanguageButtonSound {
  RB_COMPONENT(AudioManager)

 public:
  // Menu sounds by position.
  enum MenuSound {
    kGeneric, kSelect, kCancel, kPresent, kPresentShow, kLevelMedal, kNewStage, kNewLevel,
    kLevelTime, kTaskYes, kTaskBut, kUnlockArtifact, kUnlockEnemy, kBuySmth, kMenuSoundCount
  };
  // Race clock sounds by position.
  enum ClockSound { kTimeChange, kTimeLast, kTimeLeft, kClockSoundCount };

  static constexpr float kTrainingMusicVolume = 0.25f;

  // Sources set by the scene (not owned; they live on the manager's child objects).
  std::vector<AudioSource*> sounds;        // MenuSound order
  std::vector<AudioSource*> inGameSounds;  // ClockSound order
  std::vector<AudioSource*> gold;
  std::vector<AudioSource*> pl_break;
  std::vector<AudioSource*> rock_break;
  AudioSource* music = nullptr;
  AudioSource* item_speed = nullptr;
  AudioSource* item_protected = nullptr;
  AudioSource* item_jump = nullptr;
  AudioSource* item_artifact = nullptr;
  AudioSource* item_star = nullptr;
  AudioSource* water_run = nullptr;
  AudioSource* cameraSwitch = nullptr;
  AudioSource* newColor = nullptr;

  AudioManager();

  void awake() override;
  // Applies the stored volumes; in the training course (level index 0) music that is not off
  // plays at kTrainingMusicVolume. No per-frame work follows.
  void start() override;

  // One-shots: each plays its source once from the start.
  void playGeneric() { playMenu(kGeneric); }
  void playSelect() override { playMenu(kSelect); }
  void playCancel() { playMenu(kCancel); }
  void playPresent() { playMenu(kPresent); }
  void playPresentShow() { playMenu(kPresentShow); }
  void playLevelMedal() { playMenu(kLevelMedal); }
  void playNewStage() { playMenu(kNewStage); }
  void playNewLevel() { playMenu(kNewLevel); }
  void playLevelTime() { playMenu(kLevelTime); }
  void playTaskYes() { playMenu(kTaskYes); }
  void playTaskBut() { playMenu(kTaskBut); }
  void playUnlockArtifact() { playMenu(kUnlockArtifact); }
  void playUnlockEnemy() { playMenu(kUnlockEnemy); }
  void playBuySmth() { playMenu(kBuySmth); }
  void playCamSwitch() { playSource(cameraSwitch); }
  void playColor() { playSource(newColor); }
  void playTimeChange() override { playClock(kTimeChange); }
  void playTimeLast() override { playClock(kTimeLast); }
  void playTimeLeft() override { playClock(kTimeLeft); }
  void playItemJump() { playSource(item_jump); }
  void playItemStar() { playSource(item_star); }
  void playItemArtifact() { playSource(item_artifact); }
  void playGold() { playVariant(gold); }
  void playPlBreak() { playVariant(pl_break); }
  void playRocksBreak() { playVariant(rock_break); }

  // Looping effects: start at full volume (cancelling a fade-out), stop by fading out over
  // about 0.5 s (LoopFade) ("stopItemSpeedInvoke", "stopItemProtectedInvoke", "stopWaterInvoke").
  void playItemSpeed() { startLoop(item_speed, kSpeedFade); }
  void stopItemSpeed() { fadeOut(kSpeedFade); }
  void playItemProtected() { startLoop(item_protected, kProtectedFade); }
  void stopItemProtected() { fadeOut(kProtectedFade); }
  void playWater() { startLoop(water_run, kWaterFade); }
  void stopWater() { fadeOut(kWaterFade); }

  // Music and pause.
  void playMusic() { playSource(music); }
  void muteMusic();  // halves the music's current volume
  void pauseMusic();
  void unPauseMusic();
  // item_jump, item_speed and item_protected.
  void pauseSound();
  void unPauseSound();
  void changeVolumeSound();  // "vol_snd" as the overall volume
  void changeVolumeMusic();  // "vol_msc" as the music volume

  // Variant choice is uniform; a fixed seed makes it repeatable (tests, replays).
  void seedVariants(unsigned seed) { random_.seed(seed); }

  static constexpr std::string_view kSpeedFade = "stopItemSpeedInvoke";
  static constexpr std::string_view kProtectedFade = "stopItemProtectedInvoke";
  static constexpr std::string_view kWaterFade = "stopWaterInvoke";

 private:
  void playMenu(MenuSound which);
  void playClock(ClockSound which);
  static void playSource(AudioSource* source);
  void playVariant(const std::vector<AudioSource*>& variants);
  void startLoop(AudioSource* source, std::string_view fade);
  void fadeOut(std::string_view fade);
  AudioSource* loopOf(std::string_view fade) const;

  std::mt19937 random_;
};

}  // namespace rb
