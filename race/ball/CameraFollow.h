#pragma once
// The race camera of a level scene. It drives three virtual cameras through the main camera's
// blender: the race view that follows the ball, the start view (previews, training stops and the
// countdown) and the break view that takes over when the ball breaks. It rolls the race view
// while the player steers, widens the field of view for effects, slows game time and the pitch
// of the ball's sounds and ramps both back, fits the view to the screen's aspect ratio, and
// applies the stored graphics settings (colour correction, bloom, quality level).
//
// Named operations (the ball, the power-ups, the race flow and the console call them):
//   setLeft, setRight, stopTurn, enableUpdate, disableUpdate         steering roll
//   setTimeBool (scale, delay), setTimeBoolAbil (scale, delay)      slow motion with its ramp back
//   setFov (degrees), setTimeFov (delay)                             field-of-view kick, eased back
//   setSpeed, stopSpeed, setTeleport, playerBreak                    effects and the break view
//   showPreview, showReady, trainingView (state), stopAnimation, switchCam (0|1)   start view
//   setCamBlendTime (s), setStartCamDamp (v), setGameCamDampFinish   blending and damping
//   fadeOut (s), fadeIn, updateQuality, updateVision, setShakeView (strength), stopShake
#include <array>
#include <random>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "race/shared/RaceCameraControls.h"
#include "race/shared/RaceQueries.h"

namespace rb {

class Animator;
class AudioSource;
class Bloom;
class CameraBlender;
class ColorCorrection;
class ParticleSystem;
class ScreenFade;
class VirtualCamera;

class CameraFollow : public Component,
                     public SingleInstance<CameraFollow>,
                     public RaceCameraInfo,
                     public RaceCameraControls {
  RB_COMPONENT(CameraFollow)

 public:
  static constexpr float kGameFov = 65.0f;
  static constexpr float kWideFov = 100.0f;
  static constexpr float kRollDegrees = 45.0f;

  // The aspect state for a width / height ratio ("16x9" ...).
  static std::string_view aspectState(float aspect);

  // Scene content, set by the rig builder before the scene starts.
  ParticleSystem* spr1 = nullptr;
  Animator* anim_start = nullptr;
  Animator* cameraResolution = nullptr;
  std::array<AudioSource*, 4> snd{};  // snd1 to snd4: pitched with game time
  AudioSource* snd5 = nullptr;        // the music, found by its tag at start when not set
  VirtualCamera* cam_game = nullptr;
  VirtualCamera* cam_start = nullptr;
  VirtualCamera* cam_break = nullptr;
  CameraBlender* cam_main = nullptr;
  ColorCorrection* colorCorrection = nullptr;
  Bloom* bloomEffect = nullptr;
  ScreenFade* screenColorTrans = nullptr;
  ScreenFade* screenColorTransFlare = nullptr;

  float currentAcceleration = 0.0f;
  float hardAcceleration = 0.0f;
  float smooth = 0.5f;
  bool isAccelControl = false;
  float musicVolume = 0.0f;
  int viewValue = 0;

  CameraFollow();

  void awake() override;
  void start() override;
  void update() override;

  void setLeft() override;
  void setRight() override;
  void stopTurn() override;
  void enableUpdate();
  void disableUpdate() { setEnabled(false); }
  void setTimeBool(float scale, float delay) override;
  void setTimeBoolAbil(float scale, float delay) override;
  void setFov(float fov);
  void setTimeFov(float delay) override;
  void setSpeed() override;
  void stopSpeed();
  void setTeleport();
  void playerBreak() override;
  void showPreview();
  void showReady();
  void trainingView(std::string_view state);
  void stopAnimation();
  void switchCam(bool on);
  void setCamBlendTime(float seconds);
  void setStartCamDamp(float value);
  void setGameCamDampFinish();
  bool isCamGameTrue() const override;
  void fadeOut(float seconds);
  void fadeIn();
  void updateQuality();
  void updateVision();
  // Plays the aspect state of the screen (else of the main camera); run at creation.
  void fitAspect();
  // The selected aspect state.
  const std::string& aspectStatePlayed() const { return aspectPlayed_; }

 private:
  void setPitches(float pitch);
  void addPitches(float step);
  void stepEffect();
  void stepEffectAbil();
  void backFov();
  void teleportBack();
  void showAnim();
  void setGameView(bool on);
  void setStartView(bool on);

  std::string aspectPlayed_;
  std::mt19937 random_;  // seeded from the engine at awake
};

}  // namespace rb
