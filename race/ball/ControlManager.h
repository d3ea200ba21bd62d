#pragma once
// The race buttons: left, right, menu and ability, sprites in front of a camera of their own,
// hit by rays cast from the touch points. Also runs the selected ball's button ability and its
// cool-down.
//
// Each frame the touches of the input service are handled in order, after its race-button
// presses and releases (keys, gamepad, the console's press and release), which count as
// touches at the centre of their button. The autopilot queues its touches the same way.
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "platform/input/Input.h"
#include "race/shared/BallAbility.h"

namespace rb {

class Camera;
class GameObject;
class Collider;
class MeshCollider;
class MeshRenderer;
class SphereCollider;

struct TouchPoint {
  int fingerId = 0;
  glm::vec2 position{0.5f};  // screen, 0..1, x right, y down
  TouchPhase phase = TouchPhase::Began;
};

class ControlManager : public Component, public SingleInstance<ControlManager> {
  RB_COMPONENT(ControlManager)

 public:
  static constexpr float kRayLength = 200.0f;
  static constexpr double kFadePeriod = 0.05;
  static constexpr float kFadeStep = 0.05f;
  static constexpr float kCoolingAlpha = 0.3f;

  // Scene settings.
  std::uint32_t touchInputMask = 1u << 5;
  std::array<std::string, 4> sprite{"abil_protect", "abil_jump", "abil_speed", "abil_slowtime"};
  MeshRenderer* spr_menu = nullptr;
  MeshRenderer* spr_abil = nullptr;
  SphereCollider* spr_menu_col = nullptr;
  SphereCollider* spr_abil_col = nullptr;
  MeshCollider* control_left = nullptr;
  MeshCollider* control_right = nullptr;
  Camera* cam = nullptr;
  glm::vec4 enabColor{1.0f, 1.0f, 1.0f, 0.0f};
  glm::vec4 disColor{0.55f, 0.55f, 0.55f, 0.0f};

  // State.
  int abilState = 0;
  int menuButState = 0;
  glm::vec4 tempColor{1.0f};
  glm::vec4 tempColor2{1.0f};
  bool abilStatus = true;
  bool isAbilTimeActive = false;
  bool abilHelp = false;

  void menuVisibility(bool visible);
  void showMenu();
  void setAbil(int ability);
  void showAbil();
  void hideAbil();
  void abilityState(bool ready);
  bool isAbilTimeInActive() const { return isAbilTimeActive; }
  void menuState(int state) { menuButState = state; }
  void enableAbilityHelp();
  void stopAbilityActivation();
  void stopTimeAbil();
  void changeState(bool steeringButtons);
  // Takes the steering pads off the screen for good (the race is over: the results cover it).
  void hideSteering();

  // The buttons keep their distances to the view's sides on any screen; narrower than 16:9 they
  // shrink with the view so they stay whole (the menu button too, on 4:3 and portrait screens).
  void fitToScreen(float aspect);
  // The steering pads and the ability button are drawn for players who touch the screen; the
  // others see keyHint (the keys' line on the HUD) instead. The buttons take key presses either way.
  void showTouchPads(bool shown);
  bool touchPadsShown() const { return touchPadsShown_; }
  GameObject* keyHint = nullptr;

  // Touch input.
  void queueTouch(const TouchPoint& touch) { touches_.push_back(touch); }
  // The tag of the nearest button a ray through this screen point hits, if any.
  std::optional<std::string> hitTest(glm::vec2 screenPoint) const;
  // The screen point at the centre of a button ("left", "right", "menu", "ability").
  std::optional<glm::vec2> buttonScreenPoint(std::string_view tag) const;
  // A press or release as a touch at the centre of that button, for the console and the
  // autopilot; false when the scene has no such button.
  bool pressButton(std::string_view tag);
  bool releaseButton(std::string_view tag);

  void awake() override;
  void start() override;
  void update() override;

 private:
  void takeInput(const Input& input);
  void handleTouch(const TouchPoint& touch);
  void pressAbility();
  void startAbility(BallAbility::Kind kind);
  void fadeAlpha(MeshRenderer* renderer, const char* call, float target);
  Collider* colliderOf(std::string_view tag) const;
  static void setColor(MeshRenderer* renderer, const glm::vec4& color);

  void followScreen();

  std::vector<TouchPoint> touches_;
  int nextFinger_ = 100;
  bool touchPadsShown_ = true;
  float fittedAspect_ = 0.0f;
  std::vector<std::pair<GameObject*, glm::vec3>> designPositions_;  // at 16:9, before any fit
};

}  // namespace rb
