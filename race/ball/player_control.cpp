/*
 * Runs the ball through a race. start() loads the look and silent sound loops, and setSpeed
 * follows a second later with steering and drag. Button presses set vect and enable the component,
 * and fixedUpdate turns vect into a force. Collision callbacks switch between air and ground: they
 * count air time, fade sounds, change trail widths and test for a break. Timed work goes through
 * invoke by name, so those names must match the ones in bindOperations. Once isBallBreak is set,
 * landings are ignored.
 */
#include "race/ball/player_control.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "audio/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "race/ball/BallRecords.h"
#include "race/ball/ControlManager.h"
#include "race/ball/RaceFacts.h"
#include "race/ball/player_down.h"
#include "race/shared/BallTeleport.h"
#include "race/shared/RaceScoreDisplay.h"
#include "race/shared/RaceCameraControls.h"
#include "race/shared/RaceMenu.h"

namespace rb {

namespace {

constexpr std::uint32_t kSealKey = 0x5bd1e995u;

// XOR with the same key twice gives back the original bits, so this one function both scrambles
// and unscrambles. checkDrag relies on that to recover the exact float.
float sealOf(float value) { return std::bit_cast<float>(std::bit_cast<std::uint32_t>(value) ^ kSealKey); }

// Break factor by the other object's tag: the share of the ball's speed an impact along the
// contact normal must exceed. 0 for objects that cannot break the ball.
float breakFactor(const std::string& tag) {
  if (tag == "breakWall") return 0.5f;
  if (tag == "breakWall_rock") return 0.2f;
  return 0.0f;
}

// Ball 1-4 of a ball parameter record's number ("28"-"31"); 0 for the fixed ball's.
int ballNumberOf(std::string_view ballRecord) {
  // Compares text, so an empty or unknown record name falls through to 0, the same result as for
  // the fixed ball.
  for (int n = 1; n <= record::kBallCount; ++n)
    if (ballRecord == std::to_string(record::ball(n))) return n;
  return 0;
}

}  // namespace

// One trail exists from the start because the first trail's width is the reference for the
// widening and narrowing effects.
player_control::player_control() { trails.resize(1); }

void player_control::awake() {
  registerInstance(*this);
  bindOperations();
}

void player_control::bindOperations() {
  bind("OnPressedLeft", [this] { OnPressedLeft(); });
  bind("OnUnPressedLeft", [this] { OnUnPressedLeft(); });
  bind("OnPressedRight", [this] { OnPressedRight(); });
  bind("OnUnPressedRight", [this] { OnUnPressedRight(); });
  bindWithArgs("setVect", [this](const CallArgs& a) { setVect(static_cast<float>(a.number(0))); });
  bindWithArgs("setSlowMo", [this](const CallArgs& a) { setSlowMo(static_cast<float>(a.number(0))); });
  bind("setWaterSpeed", [this] { setWaterSpeed(); });
  bind("stopWaterSpeed", [this] { stopWaterSpeed(); });
  bind("setCart1spr", [this] { setCart1spr(); });
  bind("enableCart1Spr", [this] { enableCart1Spr(); });
  bind("disableCart1Spr", [this] { disableCart1Spr(); });
  bind("startSpr", [this] { startSpr(); });
  bind("stopSpr", [this] { stopSpr(); });
  bind("sound_go_up", [this] { sound_go_up(); });
  bind("sound_go_down", [this] { sound_go_down(); });
  bind("sound_turn_up", [this] { sound_turn_up(); });
  bind("sound_turn_down", [this] { sound_turn_down(); });
  bind("sound_wind_up", [this] { sound_wind_up(); });
  bind("sound_wind_down", [this] { sound_wind_down(); });
  bind("mute_snd", [this] { mute_snd(); });
  bind("unMute_snd", [this] { unMute_snd(); });
  bind("snd_turn_accel", [this] { snd_turn_accel(); });
  bind("breakBall", [this] { breakBall(); });
  bind("setUnbreakable", [this] { setUnbreakable(); });
  bind("setKinematic", [this] { setKinematic(); });
  bind("stopReturnPlayerPosition", [this] { stopReturnPlayerPosition(); });
  bindWithArgs("teleportPlayer", [this](const CallArgs& a) {
    teleportPlayer({static_cast<float>(a.number(0)), static_cast<float>(a.number(1)), static_cast<float>(a.number(2))});
  });
  // Delayed calls.
  bind("setSpeed", [this] { setSpeed(); });
  bind("checkDrag", [this] { checkDrag(); });
  bind("stopSlowMo", [this] { stopSlowMo(); });
  // Counts half seconds in the air. The count becomes experience and air time in landed().
  bind("inAirCounter", [this] { ++inAirCount; });
  bind("plDown", [this] {
    if (player_down* down = player_down::Instance()) down->setEnable();
  });
  bind("changeReactMaterial", [this] { reactiveTrail.material = reactiveNormalMaterial; });
  bind("setShadowTrail", [this] { shadowTrail.endWidth = 1.0f; });
  bind("show_particle", [this] { showParticle(); });
  bind("hide_particle", [this] { hideParticle(); });
  bind("snd_go_up", [this] { fadeStep(rollingSound, "snd_go_up", 0.25f, true, 1.0f); });
  bind("snd_go_down", [this] { fadeStep(rollingSound, "snd_go_down", 0.1f, false, 0.0f); });
  bind("snd_turn_up", [this] { fadeStep(turningSound, "snd_turn_up", 0.25f, true, 1.0f); });
  bind("snd_turn_down", [this] { fadeStep(turningSound, "snd_turn_down", 0.25f, false, 0.0f); });
  bind("snd_wind_up", [this] { fadeStep(windSound, "snd_wind_up", 0.05f, true, 1.0f); });
  // The wind fades down to 0.15 and not to silence, unlike the rolling and turning sounds.
  bind("snd_wind_down", [this] { fadeStep(windSound, "snd_wind_down", 0.05f, false, 0.15f); });
}

void player_control::start() {
  body_ = gameObject().getComponent<Rigidbody>();
  setEnabled(false);  // the steering force acts only while a button is held
  // Until this call runs, speed is 0 and a held button gives no sideways force.
  invoke("setSpeed", 1.0);
  showControls();
  if (ballrec::game(record::kProfile, key::profile::unbreakableCardHeld) == "1") isUnbreak = true;
  // The rolling, turning and wind loops run from the start, silent until their fades.
  for (BallSound* sound : {&rollingSound, &turningSound, &windSound}) {
    sound->setVolume(sound->volume);
    sound->play();
  }
}

// The selected ball's look, break pieces and ability button.
void player_control::showControls() {
  const bool special = ballrec::plain(record::kSettings, key::settings::specialMissionOn) == "1";
  // A special mission reads the player's own ball, other races the ball in use. The record name is
  // kept in ball_index because lookIndex() needs it later.
  ball_index = ballrec::game(record::kFlags, special ? key::flags::ownBall : key::flags::ballInUse);
  const int ballNumber = ballNumberOf(ball_index);
  if (ballNumber == 0) return;  // the fixed ball: default look, no ability button
  if (ControlManager* controls = ControlManager::Instance()) controls->setAbil(ballNumber - 1);
  // In a special mission only the ability button follows the own ball. The look stays at its
  // default and break_number stays 0, which selects the first break piece.
  if (special) return;
  const auto look = static_cast<std::size_t>(ballNumber - 1);
  if (ballRenderer != nullptr) ballRenderer->material = ballMaterials[look];
  if (surfaceRenderer != nullptr) surfaceRenderer->material = surfaceMaterials[look];
  break_number = ballNumber;
}

void player_control::setSpeed() {
  const int level = race::levelIndex(scene());
  const bool special = race::specialMissionOn(scene());
  const float mul1 = ballrec::gameNumber(record::kProfile, key::profile::steeringMultiplier);
  float drag = 0.0f;
  // The reactive case must be tested first, since it overrides both the special mission and level
  // 0. On an ordinary level the reactive flag is not even read. With a multiplier of 1.1, level 0
  // gives 6600 and a reactive mission 12100.
  if ((level == 0 || special) && race::reactiveMission(scene())) {
    speed = mul1 * 11000.0f;
    drag = 0.015f;
  } else if (special) {
    speed = ballrec::gameNumber(record::kFixedBall, key::ball::steering) * mul1;
    drag = ballrec::gameNumber(record::kFixedBall, key::ball::drag);
  } else if (level == 0) {
    speed = mul1 * 6000.0f;
    drag = ballrec::gameNumber(record::kFixedBall, key::ball::drag);
  } else {
    speed = ballrec::gameNumber(record::kPlayerBall, key::ball::steering) * mul1;
    drag = ballrec::gameNumber(record::kPlayerBall, key::ball::drag);
  }
  if (body_ != nullptr) body_->drag = drag;
  // Body drag, expectation and seal are written together, before the check is scheduled. If one of
  // them were left behind, checkDrag would take the difference for tampering.
  expectedDrag_ = drag;
  dragSeal_ = sealOf(drag);
  speedSet_ = true;
  // Cancelling first keeps a single check running when setSpeed is called again.
  cancelInvoke("checkDrag");
  invokeRepeating("checkDrag", 1.0, 1.0);
}

// Anti-tamper: the drag only changes through setSpeed and the water zones. A value altered
// behind their back (or an altered expectation) is put back.
void player_control::checkDrag() {
  if (body_ == nullptr) return;
  // The sealed copy decides: both the body's drag and expectedDrag_ are compared with it and reset
  // from it. Exact comparison works because the values are copied, not calculated again.
  const float expected = sealOf(dragSeal_);
  if (expected != expectedDrag_ || body_->drag != expected) {
    log().warning("ball drag altered; restored");
    body_->drag = expected;
    expectedDrag_ = expected;
  }
}

// The latest press wins: vect is overwritten even if the other button is still held. Enabling the
// component is what lets fixedUpdate push.
void player_control::OnPressedLeft() {
  isPressed_left = true;
  vect = 1.0f;
  setEnabled(true);
  if (auto* camera = scene().findComponent<RaceCameraControls>()) camera->setLeft();
  if (isCart1available) {
    leftSpray.play();
    rightSpray.stopEmission();
  }
}

void player_control::OnPressedRight() {
  isPressed_right = true;
  vect = -1.0f;
  setEnabled(true);
  if (auto* camera = scene().findComponent<RaceCameraControls>()) camera->setRight();
  if (isCart1available) {
    rightSpray.play();
    leftSpray.stopEmission();
  }
}

// If the right button is still held, steering passes to it instead of stopping. The own flag is
// cleared in both cases, so a later release of the other button finds nothing to hand back to.
void player_control::OnUnPressedLeft() {
  if (isPressed_right) {
    OnPressedRight();
  } else {
    vect = 0.0f;
    setEnabled(false);
    if (auto* camera = scene().findComponent<RaceCameraControls>()) camera->stopTurn();
    if (isCart1available) leftSpray.stopEmission();
  }
  isPressed_left = false;
}

void player_control::OnUnPressedRight() {
  if (isPressed_left) {
    OnPressedLeft();
  } else {
    vect = 0.0f;
    setEnabled(false);
    if (auto* camera = scene().findComponent<RaceCameraControls>()) camera->stopTurn();
    if (isCart1available) rightSpray.stopEmission();
  }
  isPressed_right = false;
}

// The vertical part is the ball's own vertical velocity taken as a force: a held button also
// pushes along the current vertical motion.
void player_control::fixedUpdate() {
  if (body_ == nullptr) return;
  const glm::vec3 v = body_->velocity();
  // With vect 1, speed 6600 and a fall of 120 the force is (6600, -120, 0). The z part stays 0, so
  // steering never pushes along the course.
  movement = glm::vec3(vect * speed, v.y, 0.0f);
  body_->addForce(movement, ForceMode::Force);
}

// Leaving one surface while still rolling on another (a wall or a fence left behind) is no
// take-off: the course is one solid, so no new contact would begin for a long
// time, and the growing pull-down would act on a rolling ball all that while.
void player_control::onCollisionExit(const Collision& /*collision*/) {
  // Without a physics world the contact cannot be checked, and every exit counts as a take-off.
  if (const PhysicsWorld* world = PhysicsWorld::of(scene()); world != nullptr && world->touchesAnything(gameObject()))
    return;
  tookOff();
}

void player_control::tookOff() {
  inAir = true;
  inAirCount = 0;
  // The first count comes after half a second, so a shorter hop earns nothing. A flight of 1.3
  // seconds is counted at 0.5 and 1.0, giving 2.
  invokeRepeating("inAirCounter", 0.5, 0.5);
  sound_go_down();
  if (!isBallBreak) inAirEffect();
  if (turningSound.volume > 0.0f) sound_turn_down();
  sound_wind_up();
  // The pull-down waits half a second; a landing before then cancels it in onCollisionEnter.
  invoke("plDown", 0.5);
}

void player_control::onCollisionEnter(const Collision& collision) {
  // Both timers are cancelled before the broken check, so even a broken ball stops counting air
  // time and is not pulled down later.
  cancelInvoke("inAirCounter");
  cancelInvoke("plDown");
  if (isBallBreak) return;
  landed();
  if (isUnbreak) return;
  breakTest(collision);
}

void player_control::landed() {
  // Experience is the count times the multiplier: 2 half seconds at a multiplier of 3 earn 6. Air
  // time grows by the plain 2. The counter display is refreshed only after both totals are stored,
  // and resetting the count keeps the next contact from paying again.
  if (inAirCount > 0) {
    mul4 = ballrec::gameInteger(record::kProfile, key::profile::experienceMultiplier);
    const int earned = inAirCount * mul4;
    if (auto* popups = scene().findComponent<RacePickupPopups>()) popups->setExp(earned);
    const int exp = ballrec::gameInteger(record::kRace, key::race::experience) + earned;
    ballrec::setGame(record::kRace, key::race::experience, std::to_string(exp));
    const int trees = ballrec::gameInteger(record::kRace, key::race::airTime) + inAirCount;
    ballrec::setGame(record::kRace, key::race::airTime, std::to_string(trees));
    if (auto* counter = scene().findComponent<RaceScoreCounters>()) counter->updateEx();
    landingSound.playOneShot(inAirCount < 2 ? 0.5f : 1.0f);
    inAirCount = 0;
  }
  sound_go_up();
  if (!isBallBreak) groundEffect();
  // Turning is heard on landing if a button is steering, or if inAir was cleared during the
  // flight. Tilt steering uses the second way, since it does not enable this component.
  if (enabled() || !inAir) sound_turn_up();
  if (windSound.volume > 0.0f) sound_wind_down();
  if (player_down* down = player_down::Instance()) down->setDisable();
}

// A nearly head-on hit breaks the ball: the largest impact speed along a contact normal
// against a share of the ball's speed.
void player_control::breakTest(const Collision& collision) {
  if (collision.other == nullptr) return;
  // For a ball moving at 400, "breakWall" sets the limit at 200 and "breakWall_rock" at 80. An
  // impact of 150 along the normal therefore breaks it on the rock only. The test is strict, so a
  // collision with no contacts, where force stays 0, never breaks the ball.
  const float k = breakFactor(collision.other->tag());
  if (k == 0.0f) return;
  force = 0.0f;
  for (const ContactPoint& contact : collision.contacts) {
    len = std::fabs(glm::dot(collision.relativeVelocity, contact.normal));
    force = std::max(force, len);
  }
  const glm::vec3 v = body_ != nullptr ? body_->velocity() : glm::vec3(0.0f);
  max = glm::length(v) * k;
  if (force > max) breakBall();
}

// The flag is set before anything else, so a second call during the steps below returns at once.
// Scores, sound, sprays and camera are handled before the ball is swapped for its pieces, and the
// menu is told last.
void player_control::breakBall() {
  if (isUnbreak || isBallBreak) return;  // broken is final: the break never repeats
  isBallBreak = true;
  if (auto* popups = scene().findComponent<RacePickupPopups>()) popups->resetAllScores();
  if (auto* audio = scene().findComponent<AudioManager>()) {
    audio->playPlBreak();
    audio->muteMusic();
  }
  stopSpr();
  mute_snd();
  if (auto* camera = scene().findComponent<RaceCameraControls>()) camera->playerBreak();
  // break_number is a public field, so its range is checked before it indexes the five pieces.
  // Piece 0 serves balls without a look of their own.
  if (break_number >= 0 && break_number <= 4) {
    if (GameObject* piece = breakPieces[static_cast<std::size_t>(break_number)]) {
      // The piece is moved before it is activated, so it first appears where the ball is.
      piece->setWorldPosition(playerPosition());
      piece->setActive(true);
    }
  }
  for (MeshRenderer* renderer : {ballRenderer, surfaceRenderer, shadowRenderer})
    if (renderer != nullptr) renderer->setEnabled(false);
  if (auto* menu = scene().findComponent<RaceMenu>()) menu->setGameOver(true);
}

void player_control::setUnbreakable() {
  isUnbreak = true;
  gameObject().setLayer(kUnbreakableLayer);
}

void player_control::setKinematic() {
  if (body_ != nullptr) body_->setKinematic(true);
}

void player_control::stopReturnPlayerPosition() {
  // The position must be read before the flag is set; after that playerPosition() returns the
  // stored value. A second call therefore keeps the first position.
  lastPlayerPosition = playerPosition();
  isLastPosition = true;
  // An enemy race takes precedence over a special mission when both are on.
  const char* type = race::enemyRaceOn(scene()) ? "ENEMY" : race::specialMissionOn(scene()) ? "SPEC" : "GENERIC";
  race::analyticsEvent(scene(), "GAME_OVER", {{"level", scene().name()}, {"type", type}});
}

glm::vec3 player_control::playerPosition() const {
  if (isLastPosition) return lastPlayerPosition;
  return body_ != nullptr ? body_->position() : gameObject().worldPosition();
}

void player_control::teleportPlayer(const glm::vec3& position) {
  if (body_ != nullptr) body_->teleport(position);
  if (auto* braking = scene().findComponent<BallTeleport>()) braking->setTeleport();
  ControlManager* controls = ControlManager::Instance();
  if (controls != nullptr) {
    controls->showAbil();
    controls->menuVisibility(true);
  }
  // The camera change is skipped only when a control manager exists and isAbilTimeInActive()
  // returns true.
  if (controls == nullptr || !controls->isAbilTimeInActive())
    if (auto* camera = scene().findComponent<RaceCameraControls>()) camera->setTimeBool(0.4f, 0.0f);
}

void player_control::setSlowMo(float seconds) {
  // The boost is added, and stopSlowMo subtracts the same constant, so 6600 becomes 16600 and then
  // 6600 again. Both sides must use kSlowMoBoost or the steering would stay shifted.
  speed += kSlowMoBoost;
  slowMoSound.play();
  if (ControlManager* controls = ControlManager::Instance()) {
    controls->menuVisibility(false);
    controls->hideAbil();
  }
  invoke("stopSlowMo", seconds);
}

void player_control::stopSlowMo() {
  speed -= kSlowMoBoost;
  slowMoSound.stop();
  if (ControlManager* controls = ControlManager::Instance()) {
    controls->menuVisibility(true);
    controls->showAbil();
  }
}

// Each water zone adds its drag on entry and takes it back on exit, independently.
void player_control::setWaterSpeed() {
  changeDrag(race::reactiveMission(scene()) ? kReactiveWaterDrag : kWaterDrag);
}

void player_control::stopWaterSpeed() {
  // The mission test matches the one on entry, so the amount taken back is the amount added.
  changeDrag(-(race::reactiveMission(scene()) ? kReactiveWaterDrag : kWaterDrag));
}

void player_control::changeDrag(float amount) {
  if (body_ != nullptr) {
    body_->drag += amount;
    // The sum is copied back from the body, so both floats are identical bit for bit. The seal is
    // renewed in the same call; otherwise the next checkDrag would undo the water drag.
    expectedDrag_ = body_->drag;
  } else {
    expectedDrag_ += amount;
  }
  dragSeal_ = sealOf(expectedDrag_);
}

void player_control::enableCart1Spr() {
  leftSpray.active = true;
  rightSpray.active = true;
}

void player_control::disableCart1Spr() {
  leftSpray.active = false;
  rightSpray.active = false;
}

void player_control::startSpr() {
  if (race::reactiveMission(scene())) {
    reactiveTrail.material = reactiveStartMaterial;
    reactiveTrail.shown = true;
    if (auto* camera = scene().findComponent<RaceCameraControls>()) camera->setSpeed();
    invoke("changeReactMaterial", 1.5);
  } else {
    groundSpray.play();
  }
  // Releasing left and then right clears any held steering. With both held, the first call hands
  // over to the right button and clears the left flag, so the second finds neither and stops the
  // push.
  OnUnPressedLeft();
  OnUnPressedRight();
  invoke("setShadowTrail", 3.5);
}

void player_control::stopSpr() {
  groundSpray.pause();
  setTrailWidths(hide_trail);
  if (race::reactiveMission(scene())) reactiveTrail.shown = false;
}

void player_control::setTrailWidths(float width) {
  for (BallTrail& trail : trails) trail.startWidth = width;
}

void player_control::groundEffect() {
  if (race::reactiveMission(scene())) return;
  cancelInvoke("show_particle");
  cancelInvoke("hide_particle");
  groundSpray.play();
  // Narrowing starts from the width reached so far, so landing halfway through the widening causes
  // no jump. From 0.5 down to 0.1 takes about four steps of 0.1.
  trail_width = trails.empty() ? hide_trail : trails.front().startWidth;
  invokeRepeating("hide_particle", 0.0, 0.05);
}

void player_control::hideParticle() {
  if (trail_width > hide_trail) {
    trail_width -= 0.1f;
    setTrailWidths(trail_width);
  } else {
    cancelInvoke("hide_particle");
    setTrailWidths(hide_trail);
  }
}

void player_control::inAirEffect() {
  cancelInvoke("show_particle");
  cancelInvoke("hide_particle");
  trail_width = trails.empty() ? hide_trail : trails.front().startWidth;
  // The 0.4 second delay means a short hop shows no change, because groundEffect cancels the call
  // on landing. Widening from 0.1 to 0.5 then takes about eight steps of 0.05.
  invokeRepeating("show_particle", 0.4, 0.05);
}

void player_control::showParticle() {
  groundSpray.stopEmission();
  const float reference = trails.empty() ? trail_width : trails.front().startWidth;
  if (reference < show_trail) {
    trail_width += 0.05f;
    setTrailWidths(trail_width);
  } else {
    // The last step writes the exact target, which removes the rounding left by the repeated
    // additions.
    cancelInvoke("show_particle");
    setTrailWidths(show_trail);
  }
}

// A fade first stops both fades of its source, then steps at once and every period.
void player_control::fade(const char* upCall, const char* downCall, const char* run, double period) {
  // Both directions are cancelled because an up and a down fade running together would pull the
  // volume against each other. The new fade goes on from the current volume.
  cancelInvoke(upCall);
  cancelInvoke(downCall);
  invokeRepeating(run, 0.0, period);
}

// One step of a volume fade; the fade ends on reaching its limit.
void player_control::fadeStep(BallSound& sound, const char* call, float step, bool up, float limit) {
  if (up ? sound.volume >= limit : sound.volume <= limit) {
    cancelInvoke(call);
    return;
  }
  // Clamping lands exactly on the limit, so the equality test below is reliable. Rolling up from 0
  // takes four steps of 0.25, the first at once and the others 0.05 seconds apart.
  sound.setVolume(up ? std::min(sound.volume + step, limit) : std::max(sound.volume - step, limit));
  if (sound.volume == limit) cancelInvoke(call);
}

void player_control::sound_go_up() { fade("snd_go_up", "snd_go_down", "snd_go_up", 0.05); }
void player_control::sound_go_down() { fade("snd_go_up", "snd_go_down", "snd_go_down", 0.05); }
void player_control::sound_turn_up() { fade("snd_turn_up", "snd_turn_down", "snd_turn_up", 0.1); }
void player_control::sound_turn_down() { fade("snd_turn_up", "snd_turn_down", "snd_turn_down", 0.1); }
void player_control::sound_wind_up() { fade("snd_wind_up", "snd_wind_down", "snd_wind_up", 0.05); }
void player_control::sound_wind_down() { fade("snd_wind_up", "snd_wind_down", "snd_wind_down", 0.05); }

void player_control::mute_snd() {
  for (BallSound* sound : {&rollingSound, &turningSound, &windSound}) sound->setEnabled(false);
}

void player_control::unMute_snd() {
  for (BallSound* sound : {&rollingSound, &turningSound, &windSound}) sound->setEnabled(true);
}

int player_control::lookIndex() const {
  const int ballNumber = ballNumberOf(ball_index);
  // Balls 1 to 3 map to 0 to 2; ball 4 and the fixed ball share index 3. The result always fits
  // the four-entry material arrays.
  return ballNumber >= 1 && ballNumber <= 3 ? ballNumber - 1 : 3;
}

const Material& player_control::getShaderMat() const { return ballMaterials[static_cast<std::size_t>(lookIndex())]; }
const Material& player_control::getShaderNorm() const {
  return surfaceMaterials[static_cast<std::size_t>(lookIndex())];
}

}  // namespace rb
