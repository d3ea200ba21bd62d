#pragma once
// The enemy ball's own sound player: its pickups, its water run and its start sound, heard from
// where the rival is (positioned sources on the enemy ball). The looping ones (speed,
// protection, water) fade out instead of being cut: every 0.05 s of game time the volume drops
// by 0.1 until the source is silent and stops. The in-race menu, game over and the results
// pause and resume the five one-off and looping item sounds with the start sound.
//
// Scene set-up: the sources below (not owned; a missing one makes its operation do nothing).
#include <random>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "race/shared/EnemySounds.h"

namespace rb {

class AudioSource;

class AudioEnemyManager : public Component, public SingleInstance<AudioEnemyManager>, public EnemySounds {
  RB_COMPONENT(AudioEnemyManager)

 public:
  std::vector<AudioSource*> gold;  // variants, one picked at random with equal chance
  AudioSource* item_speed = nullptr;
  AudioSource* item_protected = nullptr;
  AudioSource* item_jump = nullptr;
  AudioSource* item_star = nullptr;
  AudioSource* sound_go = nullptr;
  AudioSource* water_run = nullptr;

  static constexpr std::string_view kSpeedFade = "stopItemSpeedInvoke";
  static constexpr std::string_view kProtectedFade = "stopItemProtectedInvoke";
  static constexpr std::string_view kWaterFade = "stopWaterInvoke";

  AudioEnemyManager();
  void awake() override;

  void playSoundGo() override;
  void playItemJump();
  void playItemStar();
  void playGold();
  // Looping: full volume at once (a running fade is cancelled); stop starts the fade.
  void playItemSpeed();
  void stopItemSpeed();
  void playItemProtected();
  void stopItemProtected();
  void playWater();
  void stopWater();
  // item_jump, item_speed, item_protected, item_star and sound_go.
  void pauseSound() override;
  void unPauseSound() override;

  void seedVariants(unsigned seed) { random_.seed(seed); }

 private:
  AudioSource* loopOf(std::string_view fade) const;
  std::vector<AudioSource*> pausable() const;

  std::mt19937 random_;
};

}  // namespace rb
