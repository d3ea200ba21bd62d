#pragma once
// The player's ball: turns the selected ball's stored parameters into physics settings, applies
// the steering force while a button is held, awards air time, decides whether an impact breaks
// the ball, and drives the ball's trails, sprays and sounds.
//
// Units: forces in N of the world scale (cm, kg, s); drag in 1/s. The steering force pushes
// along world x (+x is the player's left); the course runs downhill along -z.
#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "platform/render/Material.h"
#include "race/ball/BallEffects.h"

namespace rb {

class MeshRenderer;
class Rigidbody;

class player_control : public Component, public SingleInstance<player_control> {
  RB_COMPONENT(player_control)

 public:
  static constexpr float kSlowMoBoost = 10000.0f;
  static constexpr float kWaterDrag = 0.1f;
  static constexpr float kReactiveWaterDrag = 0.015f;
  static constexpr int kUnbreakableLayer = 15;

  player_control();

  // State.
  float speed = 0.0f;
  float vect = 0.0f;
  glm::vec3 movement{0.0f};
  float force = 0.0f;
  float len = 0.0f;
  float max = 0.0f;
  bool isPressed_left = false;
  bool isPressed_right = false;
  int break_number = 0;
  bool inAir = true;
  bool isUnbreak = false;
  bool isBallBreak = false;
  bool isLastPosition = false;
  bool isCart1available = false;
  int inAirCount = 0;
  int mul4 = 1;
  std::string ball_index;
  glm::vec3 lastPlayerPosition{0.0f};
  float trail_width = 0.0f;
  float show_trail = 0.5f;
  float hide_trail = 0.1f;  // scene setting

  // Scene settings: renderers, looks by ball 1 to 4, break pieces break00 to break04.
  MeshRenderer* ballRenderer = nullptr;
  MeshRenderer* surfaceRenderer = nullptr;
  MeshRenderer* shadowRenderer = nullptr;
  std::array<Material, 4> ballMaterials{};
  std::array<Material, 4> surfaceMaterials{};
  std::array<GameObject*, 5> breakPieces{};
  std::string reactiveStartMaterial = "reactive_start";
  std::string reactiveNormalMaterial = "reactive";

  // Effects.
  BallSpray groundSpray;
  BallSpray leftSpray;
  BallSpray rightSpray;
  BallTrail reactiveTrail;
  BallTrail shadowTrail;
  std::vector<BallTrail> trails;  // the first one is the reference width
  BallSound rollingSound;
  BallSound turningSound;
  BallSound windSound;
  BallSound landingSound;
  BallSound slowMoSound;

  // Operations.
  void OnPressedLeft();
  void OnUnPressedLeft();
  void OnPressedRight();
  void OnUnPressedRight();
  void setVect(float value) { vect = value; }
  void setSlowMo(float seconds);
  void setWaterSpeed();
  void stopWaterSpeed();
  void setCart1spr() { isCart1available = true; }
  void enableCart1Spr();
  void disableCart1Spr();
  void startSpr();
  void stopSpr();
  void sound_go_up();
  void sound_go_down();
  void sound_turn_up();
  void sound_turn_down();
  void sound_wind_up();
  void sound_wind_down();
  void mute_snd();
  void unMute_snd();
  void snd_turn_accel() { inAir = false; }
  void breakBall();
  void setUnbreakable();
  void setKinematic();
  void stopReturnPlayerPosition();
  glm::vec3 playerPosition() const;
  void teleportPlayer(const glm::vec3& position);
  const Material& getShaderMat() const;
  const Material& getShaderNorm() const;

  // The drag the ball should have now: that of setSpeed plus the water zones it is in.
  float expectedDrag() const { return expectedDrag_; }
  bool speedSet() const { return speedSet_; }
  Rigidbody* body() const { return body_; }

  void awake() override;
  void start() override;
  void fixedUpdate() override;
  void onCollisionEnter(const Collision& collision) override;
  void onCollisionExit(const Collision& collision) override;

 private:
  void bindOperations();
  void showControls();
  void setSpeed();
  void checkDrag();
  void stopSlowMo();
  void landed();
  void tookOff();
  void breakTest(const Collision& collision);
  void groundEffect();
  void inAirEffect();
  void showParticle();
  void hideParticle();
  void setTrailWidths(float width);
  void fade(const char* upCall, const char* downCall, const char* run, double period);
  void changeDrag(float amount);
  void fadeStep(BallSound& sound, const char* call, float step, bool up, float limit);
  int lookIndex() const;

  Rigidbody* body_ = nullptr;
  float expectedDrag_ = 0.0f;
  float dragSeal_ = 0.0f;  // a scrambled copy of expectedDrag_ for the tamper check
  bool speedSet_ = false;
};

}  // namespace rb
