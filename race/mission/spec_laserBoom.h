#pragma once
// A laser mine: anything that enters its arming zone sets it off; 3 s later ("colBoom") its
// explosion zone is on for 0.1 s ("stopBoom"), and a ball inside it then breaks
// (spec_laserBoomExp). The arming radius is drawn when the mine is created from the mission's
// range, the second range for a mine of the second kind (isTwo).
//
// Scene set-up: col (the arming zone), col_boom (the explosion zone, on a child with
// spec_laserBoomExp), spr_boom1 (warning effect), spr_boom2 (explosion effect), isTwo, sound
// (optional), range (optional).
#include "platform/core/Component.h"

namespace rb {

class AudioSource;
class Collider;
class ParticleSystem;
class SphereCollider;

class spec_laserBoom : public Component {
  RB_COMPONENT(spec_laserBoom)

 public:
  static constexpr double kFuse = 3.0;       // s from arming to the explosion
  static constexpr double kBlastTime = 0.1;  // s the explosion zone is on

  SphereCollider* col = nullptr;
  Collider* col_boom = nullptr;
  ParticleSystem* spr_boom1 = nullptr;
  ParticleSystem* spr_boom2 = nullptr;
  bool isTwo = false;
  AudioSource* sound = nullptr;
  GameObject* range = nullptr;  // optional: a disc of radius 1 showing the arming zone until armed

  spec_laserBoom();

  void awake() override;
  void onTriggerEnter(GameObject& other) override;

  void colBoom();
  void stopBoom();
  bool armed() const { return armed_; }
  bool exploded() const { return exploded_; }
  float armingRadius() const;

 private:
  void drawRadius();
  bool armed_ = false;
  bool exploded_ = false;
};

}  // namespace rb
