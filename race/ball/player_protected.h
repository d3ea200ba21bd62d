#pragma once
// The protection effect on the ball: it sizes the protection sphere around the ball. From 1 s
// after the start the sphere has the ball record's "stop_speed" (record 27 in training and
// special missions, 28 otherwise). Activity (a protection power-up, 5 s x "mul2"): radius game
// record 0 "getPrt"; ability (ability 0, game record 28 "abil_time"): radius 100. Whichever
// started first sets the radius, and it stays until both have ended; then "stop_speed" of
// record 28 in every mode. Game record 0 "isPrt" is "1" while a protection sets the radius.
//
// While a protection runs the ball is on kProtectedLayer, which passes through breakable
// obstacles, and the sphere breaks those it reaches (ProtectionShield): a fast ball that
// outruns its sphere by a step still never breaks on them. A layer given to the ball meanwhile
// (the finish's unbreakable one) stays when the protection ends.
//
// Scene set-up: col (the protection sphere, around the ball), shield (what the sphere does),
// shell (optional: the bubble shown while protected).
#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "race/shared/BallAbility.h"
#include "race/shared/PowerUpEffect.h"

namespace rb {

class ProtectionShield;
class Renderer;
class SphereCollider;

class player_protected : public Component, public SingleInstance<player_protected>, public PowerUpEffect,
                         public BallAbility {
  RB_COMPONENT(player_protected)

 public:
  static constexpr double kActivitySeconds = 5.0;
  static constexpr double kStopSpeedDelay = 1.0;
  static constexpr float kAbilityRadius = 100.0f;
  static constexpr int kAbilityRecord = 28;
  static constexpr int kProtectedLayer = 14;

  SphereCollider* col = nullptr;
  ProtectionShield* shield = nullptr;
  Renderer* shell = nullptr;
  bool isActivity = false;
  bool isAbility = false;

  player_protected();
  void awake() override;
  void start() override;

  Kind abilityKind() const override { return Kind::Protection; }
  void setActivity() override;
  void setAbility() override;
  void stopActivity() override;
  void stopAbility() override;
  bool activityRunning() const override { return isActivity; }
  bool abilityRunning() const override { return isAbility; }
  float radius() const;

 private:
  void setStopSpeed();
  void protect(float radius);
  void unprotect();
  void setRadius(float radius);

  int layerBefore_ = 0;
};

}  // namespace rb
