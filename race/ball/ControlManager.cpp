/*
 * Turns touches, key presses and queued button presses into steering, menu and ability actions.
 * Keys become touches at the centre of a button, so both kinds of input take one path through
 * queueTouch, hitTest and handleTouch. An ability press dims its button, starts the effect chosen
 * by abilState and sets a timer that lights the button again. Fades and timers are calls made by
 * name, so awake has to bind those names before a timer runs. The layout is refitted when the
 * aspect ratio changes, before the frame's touches are tested.
 */
#include "race/ball/ControlManager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/CameraRaycast.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "race/ball/BallRecords.h"
#include "race/ball/RaceFacts.h"
#include "race/ball/player_control.h"
#include "race/shared/BallBursts.h"
#include "race/shared/RaceCameraControls.h"
#include "race/shared/RaceMenu.h"
#include "race/shared/SlowTimeSpeed.h"

namespace rb {

namespace {
constexpr float kDesignAspect = 16.0f / 9.0f;  // the buttons' positions are laid out for it
}  // namespace

// Some names bound here are also used by invoke, invokeRepeating and cancelInvoke below, so rename
// a binding and its timer calls together.
void ControlManager::awake() {
  registerInstance(*this);
  bindWithArgs("menuVisibility", [this](const CallArgs& a) { menuVisibility(a.flag(0)); });
  bind("showMenu", [this] { showMenu(); });
  bind("hideSteering", [this] { hideSteering(); });
  bindWithArgs("setAbil", [this](const CallArgs& a) { setAbil(a.integer(0)); });
  bind("showAbil", [this] { showAbil(); });
  bind("hideAbil", [this] { hideAbil(); });
  bindWithArgs("abilityState", [this](const CallArgs& a) { abilityState(a.flag(0)); });
  bindWithArgs("menuState", [this](const CallArgs& a) { menuState(a.integer(0)); });
  bind("enableAbilityHelp", [this] { enableAbilityHelp(); });
  bind("stopAbilityActivation", [this] { stopAbilityActivation(); });
  bind("stopTimeAbil", [this] { stopTimeAbil(); });
  bindWithArgs("changeState", [this](const CallArgs& a) { changeState(a.flag(0)); });
  bind("enableAbility", [this] { abilityState(true); });
  // Each fade binding hands its own name to fadeAlpha, which uses it to end the repeat that is
  // calling it.
  bind("showMenuOn", [this] { fadeAlpha(spr_menu, "showMenuOn", 1.0f); });
  bind("showAbilOn", [this] { fadeAlpha(spr_abil, "showAbilOn", 1.0f); });
  bind("showAbilOff", [this] { fadeAlpha(spr_abil, "showAbilOff", kCoolingAlpha); });
}

// The tutorial holds the ability button back on the courses that introduce it.
void ControlManager::start() {
  const int level = race::levelIndex(scene());
  const std::string first = ballrec::plain(record::kSettings, key::settings::tutorialStage);
  // The stage is compared as text. While abilHelp is set, showAbil returns early;
  // enableAbilityHelp clears it. abilityState does not look at the flag.
  abilHelp = (level == 1 && first == "2") || (level == 7 && first == "3");
  // Has to come before showTouchPads, which switches the hint to the opposite of the pads.
  if (keyHint == nullptr) keyHint = scene().find("RaceCanvas/Hud/KeyHint");
  const Input* input = engine().services().find<Input>();
  showTouchPads(input != nullptr && input->touchUsed());
  followScreen();
}

void ControlManager::update() {
  const Input* input = engine().services().find<Input>();
  // This goes one way: the first touch brings the pads up, and update does not hide them again if
  // the player returns to the keys.
  if (input != nullptr && input->touchUsed() && !touchPadsShown_) showTouchPads(true);
  // Runs before takeInput because key presses are projected from the buttons' current positions,
  // which a refit moves.
  followScreen();
  if (input != nullptr) takeInput(*input);
  std::vector<TouchPoint> touches;
  // The swap empties the queue first, so a touch queued while these are handled waits for the next
  // update and cannot disturb the loop.
  touches.swap(touches_);
  for (const TouchPoint& touch : touches) handleTouch(touch);
}

void ControlManager::takeInput(const Input& input) {
  // The menu key is PauseKey's: it also closes the pause menu, which the button cannot.
  static constexpr std::pair<InputButton, const char*> kButtons[] = {
      {InputButton::Left, "left"}, {InputButton::Right, "right"}, {InputButton::Ability, "ability"}};
  for (const auto& [button, tag] : kButtons) {
    // The press is queued before the release, so a tap that starts and ends within one frame
    // leaves the steering button released.
    if (input.pressed(button)) pressButton(tag);
    if (input.released(button)) releaseButton(tag);
  }
  for (const Touch& touch : input.touches()) queueTouch({touch.fingerId, touch.normalized, touch.phase});
}

// A touch acts on the button under it when it begins; when it ends it releases only the
// steering button it ends on, so a finger that slid off leaves its button held.
void ControlManager::handleTouch(const TouchPoint& touch) {
  const std::optional<std::string> tag = hitTest(touch.position);
  if (!tag) return;
  player_control* ball = player_control::Instance();
  if (touch.phase == TouchPhase::Began) {
    if (*tag == "left") {
      if (ball) ball->OnPressedLeft();
    } else if (*tag == "right") {
      if (ball) ball->OnPressedRight();
    } else if (*tag == "menu") {
      if (auto* menu = scene().findComponent<RaceMenu>()) {
        if (menuButState != 0) menu->setMenu();
        else menu->setMenuReady();
      }
    } else if (*tag == "ability") {
      pressAbility();
    }
  } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
    if (*tag == "left") {
      if (ball) ball->OnUnPressedLeft();
    } else if (*tag == "right") {
      if (ball) ball->OnUnPressedRight();
    }
  }
}

void ControlManager::pressAbility() {
  // handleTouch does not check abilStatus; switching the button's collider off here is what this
  // class does to hold back a second press during the cool-down.
  abilityState(false);
  // Any value other than 0, 1 or 2 runs slow time. That covers 3, and also an out-of-range number,
  // which setAbil stores as it is.
  switch (abilState) {
    case 0: startAbility(BallAbility::Kind::Protection); break;
    case 1: startAbility(BallAbility::Kind::Jump); break;
    case 2: startAbility(BallAbility::Kind::Speed); break;
    default: {
      // Slow time: half-speed game time, a wide view, a stronger steering force and the
      // speed push, all for the ball's ability time.
      isAbilTimeActive = true;
      const float t = ballrec::gameNumber(record::kSlowTimeBall, key::ball::abilityTime);
      if (auto* camera = scene().findComponent<RaceCameraControls>()) {
        camera->setTimeBoolAbil(0.5f, t);
        camera->setTimeFov(t);
      }
      if (player_control* ball = player_control::Instance()) ball->setSlowMo(t);
      if (auto* bursts = scene().findComponent<BallBursts>()) bursts->setAbil4();
      if (auto* speed = scene().findComponent<SlowTimeSpeed>()) speed->setAbilityTime();
      invoke("stopTimeAbil", t);
      break;
    }
  }
  // The cool-down counts from the press, not from the end of the effect. A recharge time of 20
  // with a multiplier of 0.5 lights the button again after 10.
  const double coolDown = ballrec::gameNumber(record::kProfile, key::profile::rechargeTime) *
                          ballrec::gameNumber(record::kProfile, key::profile::rechargeMultiplier);
  invoke("enableAbility", coolDown);
}

// Ends what has no duration of its own here. The camera and the ball were given the ability time
// when the effect began, so they are not reset.
void ControlManager::stopTimeAbil() {
  isAbilTimeActive = false;
  if (auto* bursts = scene().findComponent<BallBursts>()) bursts->Stop4();
  if (auto* speed = race::findAbility(scene(), BallAbility::Kind::Speed)) speed->stopAbility();
}

void ControlManager::startAbility(BallAbility::Kind kind) {
  if (BallAbility* ability = race::findAbility(scene(), kind)) ability->setAbility();
}

void ControlManager::menuVisibility(bool visible) {
  if (spr_menu != nullptr) spr_menu->setEnabled(visible);
  if (spr_menu_col != nullptr) spr_menu_col->setEnabled(visible);
}

void ControlManager::showMenu() {
  // enabColor has alpha 0 by default, so the button starts invisible and takes about 20 steps of
  // 0.05, roughly one second, to become opaque.
  setColor(spr_menu, enabColor);
  invokeRepeating("showMenuOn", 0.0, kFadePeriod);
}

void ControlManager::setAbil(int ability) {
  abilState = ability;
  if (spr_abil != nullptr && ability >= 0 && ability < static_cast<int>(sprite.size()))
    spr_abil->material.texture = sprite[static_cast<std::size_t>(ability)];
}

void ControlManager::abilityState(bool ready) {
  abilStatus = ready;
  if (spr_abil_col != nullptr) spr_abil_col->setEnabled(ready);
  if (ready) {
    setColor(spr_abil, enabColor);
    invokeRepeating("showAbilOn", 0.0, kFadePeriod);
  } else {
    setColor(spr_abil, disColor);
    // A fade-in still running would carry the alpha past the cooling level of 0.3 and on to 1.
    cancelInvoke("showAbilOn");
    // Despite its name this fade also rises: disColor starts at alpha 0 and climbs to 0.3 in about
    // six steps.
    invokeRepeating("showAbilOff", 0.0, kFadePeriod);
  }
}

void ControlManager::showAbil() {
  if (race::levelIndex(scene()) == 0 || abilHelp) return;
  if (abilStatus) {
    setColor(spr_abil, enabColor);
    if (spr_abil_col != nullptr) spr_abil_col->setEnabled(true);
    invokeRepeating("showAbilOn", 0.0, kFadePeriod);
  } else {
    setColor(spr_abil, disColor);
    cancelInvoke("showAbilOn");
    invokeRepeating("showAbilOff", 0.0, kFadePeriod);
  }
}

// Leaves abilStatus alone, so a later showAbil restores the ready or the cooling look. The
// cool-down timer keeps running too; stopAbilityActivation is what cancels it.
void ControlManager::hideAbil() {
  cancelInvoke("showAbilOn");
  cancelInvoke("showAbilOff");
  if (spr_abil_col != nullptr) spr_abil_col->setEnabled(false);
  setColor(spr_abil, enabColor);
}

void ControlManager::enableAbilityHelp() {
  abilHelp = false;
  abilityState(true);
}

void ControlManager::stopAbilityActivation() {
  cancelInvoke("enableAbility");
  if (spr_abil_col != nullptr) spr_abil_col->setEnabled(false);
}

void ControlManager::followScreen() {
  const Screen* screen = engine().services().find<Screen>();
  const float aspect = screen != nullptr ? screen->aspect() : (cam != nullptr ? cam->aspect : kDesignAspect);
  // fittedAspect_ starts at 0, so the first valid aspect causes a fit. Without a camera
  // fitToScreen returns before storing the aspect, and the fit is tried again next frame.
  if (aspect != fittedAspect_) fitToScreen(aspect);
}

void ControlManager::fitToScreen(float aspect) {
  if (cam == nullptr || aspect <= 0.0f) return;
  fittedAspect_ = aspect;
  // Positions are captured once, before the first move. Every fit starts from them, so repeated
  // resizing adds no drift.
  if (designPositions_.empty())
    for (MeshRenderer* r : {control_left == nullptr ? nullptr : control_left->gameObject().getComponent<MeshRenderer>(),
                            control_right == nullptr ? nullptr : control_right->gameObject().getComponent<MeshRenderer>(),
                            spr_menu, spr_abil})
      if (r != nullptr) designPositions_.emplace_back(&r->gameObject(), r->gameObject().transform().position);
  const float halfHeightAt = std::tan(glm::radians(cam->fieldOfView) * 0.5f);
  const float shrink = std::min(1.0f, aspect / kDesignAspect);
  for (auto& [object, design] : designPositions_) {
    // Positions are taken as relative to a camera looking along negative z, so a button at z -10
    // is 10 away.
    const float distance = -design.z;
    const float designHalfWidth = distance * halfHeightAt * kDesignAspect;
    const float halfWidth = distance * halfHeightAt * aspect;
    // Example with a half height of 9 and a design half width of 16: a button at x 12 is 4 from
    // the side. At 4:3 shrink is 0.75, the half width 12 and the gap 3, giving x 9. At 21:9 shrink
    // stays 1, the half width is 21 and x becomes 17.
    const float toSide = (designHalfWidth - std::abs(design.x)) * shrink;
    glm::vec3 at = design;
    at.x = std::copysign(halfWidth - toSide, design.x);
    // The gap to the top or bottom edge shrinks by the same factor. With those numbers y -5
    // becomes -3.75 - 2.25 = -6, so a gap of 4 becomes 3.
    at.y = design.y * shrink + std::copysign(distance * halfHeightAt * (1.0f - shrink), design.y);
    object->transform().position = at;
    // Replaces the scale instead of multiplying it, so a scale set in the scene is lost.
    object->transform().scale = glm::vec3(shrink, shrink, 1.0f);
  }
}

void ControlManager::showTouchPads(bool shown) {
  touchPadsShown_ = shown;
  for (Collider* pad : {static_cast<Collider*>(control_left), static_cast<Collider*>(control_right)})
    if (pad != nullptr)
      if (auto* look = pad->gameObject().getComponent<MeshRenderer>()) look->setEnabled(shown);
  if (spr_abil != nullptr) spr_abil->setEnabled(shown);
  if (keyHint != nullptr) keyHint->setActive(!shown);
}

// Switches only the colliders; the pads stay drawn. showTouchPads does the reverse, changing the
// look and leaving the colliders alone.
void ControlManager::changeState(bool steeringButtons) {
  if (control_left != nullptr) control_left->setEnabled(steeringButtons);
  if (control_right != nullptr) control_right->setEnabled(steeringButtons);
}

void ControlManager::hideSteering() {
  for (MeshCollider* pad : {control_left, control_right})
    if (pad != nullptr) pad->gameObject().setActive(false);
}

// One fade step: the sprite's alpha rises by a step until it reaches the target.
void ControlManager::fadeAlpha(MeshRenderer* renderer, const char* call, float target) {
  // A missing renderer also cancels the call, otherwise the repeat would go on with nothing to
  // fade.
  if (renderer == nullptr || renderer->material.color.a >= target) {
    cancelInvoke(call);
    return;
  }
  glm::vec4 color = renderer->material.color;
  color.a = std::min(color.a + kFadeStep, target);
  setColor(renderer, color);
  if (color.a >= target) cancelInvoke(call);
}

void ControlManager::setColor(MeshRenderer* renderer, const glm::vec4& color) {
  if (renderer == nullptr) return;
  renderer->material.color = color;
  // The material holds alpha twice. fadeAlpha reads the one in color, so both must be written
  // together.
  renderer->material.alpha = color.a;
}

Collider* ControlManager::colliderOf(std::string_view tag) const {
  if (tag == "left") return control_left;
  if (tag == "right") return control_right;
  if (tag == "menu") return spr_menu_col;
  if (tag == "ability") return spr_abil_col;
  return nullptr;
}

// A ray from the touch point against the layers of the touch mask; the nearest button hit.
std::optional<std::string> ControlManager::hitTest(glm::vec2 screenPoint) const {
  PhysicsWorld* world = PhysicsWorld::of(scene());
  if (cam == nullptr || world == nullptr) return std::nullopt;
  const auto hit = raycastFromCamera(*world, *cam, screenPoint, kRayLength, touchInputMask);
  if (!hit || hit->object == nullptr) return std::nullopt;
  // This can be the tag of any object on the masked layers; handleTouch ignores tags it does not
  // know.
  return hit->object->tag();
}

std::optional<glm::vec2> ControlManager::buttonScreenPoint(std::string_view tag) const {
  const Collider* collider = colliderOf(tag);
  if (cam == nullptr || collider == nullptr) return std::nullopt;
  glm::vec3 centre = collider->gameObject().worldPosition();
  // A sphere's centre may be offset from its object, so it goes through the world matrix; other
  // colliders use the object's position.
  if (const auto* sphere = dynamic_cast<const SphereCollider*>(collider))
    centre = glm::vec3(collider->gameObject().worldMatrix() * glm::vec4(sphere->center, 1.0f));
  const glm::vec4 clip = cam->projection() * cam->view() * glm::vec4(centre, 1.0f);
  // A point at or behind the camera plane has no usable projection, and dividing by its w would
  // mirror it or fail.
  if (clip.w <= 0.0f) return std::nullopt;
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  // Maps -1..1 to 0..1 and flips y, as touch positions run downwards: (0.5, -0.5) becomes (0.75,
  // 0.75).
  return glm::vec2((ndc.x + 1.0f) * 0.5f, (1.0f - ndc.y) * 0.5f);
}

// True means the touch was queued, not that it hit: update still runs hitTest, and another object
// in front of the button would take it.
bool ControlManager::pressButton(std::string_view tag) {
  const auto point = buttonScreenPoint(tag);
  if (!point) return false;
  queueTouch({nextFinger_++, *point, TouchPhase::Began});
  return true;
}

bool ControlManager::releaseButton(std::string_view tag) {
  const auto point = buttonScreenPoint(tag);
  if (!point) return false;
  // The release gets a new finger id, so a press with 100 may end with 101. Presses and releases
  // are matched by the button's position, not by id.
  queueTouch({nextFinger_++, *point, TouchPhase::Ended});
  return true;
}

}  // namespace rb
