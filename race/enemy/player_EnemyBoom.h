#pragma once
// The enemy ball's particle effects: its trail from the start to the finish, the bursts of the
// pickups it passes (protection 5.5 s, jump 1.5 s, speed 2 s; the protection and speed sounds
// fade out with their burst), the coin and star bursts, and the splash while it runs through
// water. It serves the pickups' side of the rival: each pickup it passes gives its burst and its
// sound (AudioEnemyManager), and the pickup stays for the player.
//
// Scene set-up: spr (the trail: played without its children), spr1 (protection), spr2 (jump),
// spr3 (speed), spr_water, spr_gold, spr_star; a missing one is skipped.
#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "race/shared/EnemyPickupEffects.h"
#include "race/shared/EnemyTrail.h"

namespace rb {

class ParticleSystem;

class player_EnemyBoom : public Component,
                         public SingleInstance<player_EnemyBoom>,
                         public EnemyTrail,
                         public EnemyPickupEffects {
  RB_COMPONENT(player_EnemyBoom)

 public:
  static constexpr double kProtectionSeconds = 5.5;
  static constexpr double kJumpSeconds = 1.5;
  static constexpr double kSpeedSeconds = 2.0;

  ParticleSystem* spr = nullptr;
  ParticleSystem* spr1 = nullptr;
  ParticleSystem* spr2 = nullptr;
  ParticleSystem* spr3 = nullptr;
  ParticleSystem* spr_water = nullptr;
  ParticleSystem* spr_gold = nullptr;
  ParticleSystem* spr_star = nullptr;

  player_EnemyBoom();
  void awake() override;

  void startSpr() override;
  void stopSpr() override;
  void setAbil1();  // protection
  void setAbil2();  // jump
  void setAbil3();  // speed
  void setGold();
  void setStar();
  void setWater();
  void stopWater();
  void Stop1();
  void Stop2();
  void Stop3();

  void enemyPassed(EnemyPickup pickup) override;

 private:
  static void restart(ParticleSystem* effect);
};

}  // namespace rb
