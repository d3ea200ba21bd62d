#pragma once
// The intro cinematic: a timed sequence of camera shots over the mountains, with the light
// turning from day to a stormy evening, a rock breaking loose and rocks falling, that ends in
// loading the training course. Each shot plays the intro animation's state named by its number
// at the shot's speed and switches to the shot's virtual camera.
#include <array>
#include <vector>

#include "race/shared/FallingRock.h"
#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class Animator;
class AudioSource;
class GameObject;
class ParticleSystem;
class Renderer;
class VirtualCamera;

class Anim_Intro_Control : public Component, public SingleInstance<Anim_Intro_Control> {
  RB_COMPONENT(Anim_Intro_Control)

 public:
  struct Shot {
    float speed;       // of the intro animation's state
    double nextAfter;  // seconds of game time until the next shot (or loadTraining)
  };
  static constexpr int kLastShot = 17;
  // By shot number; shot 0 plays while the scene starts.
  static constexpr std::array<Shot, kLastShot + 1> kShots = {{
      {0.03f, 5.65}, {0.125f, 6.0}, {0.075f, 3.0}, {0.05f, 3.45}, {0.1f, 4.0},   {0.025f, 4.2},
      {0.06f, 7.6},  {0.15f, 5.0},  {0.15f, 4.0},  {0.175f, 2.75}, {0.1f, 6.0},  {0.035f, 8.2},
      {0.035f, 8.2}, {0.2f, 0.8},   {0.04f, 3.25}, {0.1f, 3.0},   {0.1f, 3.75}, {0.15f, 5.0},
  }};
  static constexpr int kHouseShadowShot = 8;
  static constexpr int kFirstLightStep = 11;  // shots 11 to 16 step the sky's time of day
  static constexpr int kLastLightStep = 16;
  static constexpr int kRockShot = 13;
  static constexpr int kRocksFallShot = 14;
  static constexpr double kRockTimeScale = 0.2;
  static constexpr double kRocksFallTimeScale = 0.75;
  static constexpr float kFogEndShot15 = 4100.0f;
  static constexpr float kFogEndLowQuality = 2500.0f;  // shot 16 at plain record 0 "quality" "0"
  static constexpr float kFogEnd = 3000.0f;            // shot 16 otherwise

  // Scene content.
  Animator* anim = nullptr;               // states "0" to "17"
  std::vector<VirtualCamera*> cameras;    // one per shot, by number
  int scene_number = 0;
  Animator* anim_boom = nullptr;          // the rock of shot 13 ("anim_bone_rock_go")
  ParticleSystem* exp1 = nullptr;         // its explosion
  AudioSource* sound = nullptr;           // and its sound
  std::vector<FallingRock*> rocks_fall;   // falling rocks of shot 14
  Renderer* house_shadow = nullptr;       // switched on in shot 8
  GameObject* loading_page = nullptr;     // shown while the training course loads
  GameObject* skip_button = nullptr;      // hidden then

  void awake() override;
  void start() override;

  void nextScene();
  // Plain record 0 "first" becomes "2" (unless the player is further on), the store is
  // committed and the training course loads in the background.
  void loadTraining();

  bool trainingRequested() const { return trainingRequested_; }

 private:
  void switchCamera(int from, int to);
  bool trainingRequested_ = false;
};

}  // namespace rb
