/*
 * Drives the race camera through timed steps. The constructor gives operations names by which
 * callers can reach them, and the invoke timers use the same names to repeat and cancel steps.
 * Steering sets a target that update smooths into roll. Slow motion, field of view and teleport
 * damping share one pattern: a call jumps to an extreme value, then a repeating step walks it back
 * to normal and cancels itself. Start, race and break views change by switching camera objects on
 * and off. Scene references may be unset, so they are tested before use.
 */
#include "race/ball/CameraFollow.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Bloom.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorCorrection.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/ScreenFade.h"
#include "platform/rig/CameraBlender.h"
#include "platform/rig/VirtualCamera.h"
#include "race/ball/BallRecords.h"
#include "race/ball/ControlManager.h"

namespace rb {

namespace {

constexpr double kPausedScale = 0.02 + 1e-9;  // at or below 0.02 the game counts as paused
constexpr float kRampStep = 0.01f;
constexpr double kRampPeriod = 0.01;
constexpr double kFovPeriod = 0.015;
constexpr float kFovStep = 0.5f;
constexpr float kFadeInSeconds = 0.5f;

// A setting of plain record 0, or empty when the scene runs without the record store.
std::string setting(std::string_view key) {
  try {
    return ballrec::plain(record::kSettings, key);
  } catch (const std::exception&) {
    return {};
  }
}

float settingNumber(std::string_view key) {
  const std::string text = setting(key);
  float value = 0.0f;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() ? value : 0.0f;
}

}  // namespace

// The bounds rise and the first one above the ratio wins: 16:9 is 1.78 and gives 16x9, 1.6 gives
// 16x10a, and a ratio equal to a bound belongs to the next state. The returned names are literals,
// so the view stays valid.
std::string_view CameraFollow::aspectState(float a) {
  if (a < 1.28f) return "5x4";
  if (a < 1.45f) return "4x3";
  if (a < 1.57f) return "3x2";
  if (a < 1.63f) return "16x10a";
  if (a < 1.69f) return "16x10";
  if (a < 1.72f) return "16x10b";
  if (a < 1.95f) return "16x9";
  if (a < 2.1f) return "18x9";
  return "19x9";
}

// These names are what invoke, invokeRepeating and cancelInvoke look up, so a rename must be made
// in both places. Some differ from the method they run: setEffect runs stepEffect and
// setTeleportBack runs teleportBack.
CameraFollow::CameraFollow() {
  bind("setLeft", [this] { setLeft(); });
  bind("setRight", [this] { setRight(); });
  bind("stopTurn", [this] { stopTurn(); });
  bind("longLeft", [this] { hardAcceleration = 0.25f; });
  bind("longRight", [this] { hardAcceleration = -0.25f; });
  bind("enableUpdate", [this] { enableUpdate(); });
  bind("disableUpdate", [this] { disableUpdate(); });
  bindWithArgs("setTimeBool", [this](const CallArgs& a) {
    setTimeBool(static_cast<float>(a.number(0)), static_cast<float>(a.number(1)));
  });
  bindWithArgs("setTimeBoolAbil", [this](const CallArgs& a) {
    setTimeBoolAbil(static_cast<float>(a.number(0)), static_cast<float>(a.number(1)));
  });
  bind("setEffect", [this] { stepEffect(); });
  bind("setEffectAbil", [this] { stepEffectAbil(); });
  bindWithArgs("setFov", [this](const CallArgs& a) { setFov(static_cast<float>(a.number(0))); });
  bindWithArgs("setTimeFov", [this](const CallArgs& a) { setTimeFov(static_cast<float>(a.number(0))); });
  bind("backFov", [this] { backFov(); });
  bind("setSpeed", [this] { setSpeed(); });
  bind("stopSpeed", [this] { stopSpeed(); });
  bind("setTeleport", [this] { setTeleport(); });
  bind("setTeleportBack", [this] { teleportBack(); });
  bind("playerBreak", [this] { playerBreak(); });
  bind("showPreview", [this] { showPreview(); });
  bind("showAnim", [this] { showAnim(); });
  bind("showReady", [this] { showReady(); });
  bindWithArgs("trainingView", [this](const CallArgs& a) { trainingView(a.text(0)); });
  bind("stopAnimation", [this] { stopAnimation(); });
  bindWithArgs("switchCam", [this](const CallArgs& a) { switchCam(a.flag(0)); });
  bindWithArgs("setCamBlendTime", [this](const CallArgs& a) { setCamBlendTime(static_cast<float>(a.number(0))); });
  bindWithArgs("setStartCamDamp", [this](const CallArgs& a) { setStartCamDamp(static_cast<float>(a.number(0))); });
  bind("setGameCamDampFinish", [this] { setGameCamDampFinish(); });
  bindWithArgs("fadeOut", [this](const CallArgs& a) { fadeOut(static_cast<float>(a.number(0))); });
  bind("fadeIn", [this] { fadeIn(); });
  bind("updateQuality", [this] { updateQuality(); });
  bind("updateVision", [this] { updateVision(); });
  bind("stopResAnim", [this] {
    if (cameraResolution != nullptr) cameraResolution->setEnabled(false);
  });
  // Camera shake is accepted and has no effect.
  bindWithArgs("setShakeView", [](const CallArgs&) {});
  bind("stopShake", [] {});
}

void CameraFollow::awake() {
  registerInstance(*this);
  random_.seed(engine().randomSeed());
  if (cam_main != nullptr) cam_main->defaultBlendTime = 2.0f;
  fitAspect();
}

void CameraFollow::start() {
  if (snd5 == nullptr)
    if (GameObject* music = scene().findWithTag("music")) snd5 = music->getComponent<AudioSource>();
  // Unless the scene chose them, the followed ball's own sounds (rolling, turning, wind,
  // landing) are the ones pitched with game time.
  if (snd[0] == nullptr && cam_game != nullptr && cam_game->follow != nullptr) {
    std::vector<AudioSource*> sounds;
    cam_game->follow->getComponentsInChildren(sounds);
    for (std::size_t i = 0; i < snd.size() && i < sounds.size(); ++i) snd[i] = sounds[i];
  }
  if (cam_game != nullptr) {
    cam_game->body.damping = glm::vec3(1.0f);
    cam_game->smoother = {1.0f, 1.0f, 1.0f};
    cam_game->lens.fieldOfView = kGameFov;
  }
  // The race view settles in after the scene starts.
  invokeRepeating("setTeleportBack", 0.25, 0.1);
  updateQuality();
  updateVision();
}

// Picks the animation state for the window's shape. The ratio comes from the Screen service, else
// from the scene's main camera, else it is 16:9.
void CameraFollow::fitAspect() {
  const Screen* screen = engine().services().find<Screen>();
  float a = 16.0f / 9.0f;
  if (screen != nullptr) a = screen->aspect();
  else if (const Camera* camera = Camera::main(scene())) a = camera->aspect;
  aspectPlayed_ = std::string(aspectState(a));
  if (cameraResolution != nullptr) {
    cameraResolution->setEnabled(true);
    cameraResolution->play(aspectPlayed_);
  }
  invoke("stopResAnim", 1.0);
}

// Steering roll.

void CameraFollow::update() {
  float input = hardAcceleration;
  if (isAccelControl) {
    const Input* in = engine().services().find<Input>();
    input = in != nullptr ? -in->acceleration().x : 0.0f;
    hardAcceleration = input;
  }
  input = std::clamp(input, -45.0f, 45.0f);
  // The share of the remaining gap closed this frame: 0.016 s with a smooth of 0.2 closes 8%. The
  // cap at 1 stops a long frame from overshooting, and a smooth of 0 jumps straight to the target.
  const float t = smooth > 0.0f ? std::min(1.0f, static_cast<float>(time().deltaTime()) / smooth) : 1.0f;
  currentAcceleration += (input - currentAcceleration) * t;
  if (cam_game != nullptr) cam_game->lens.dutch = currentAcceleration * kRollDegrees;
}

void CameraFollow::setLeft() {
  // A release less than a second ago still has disableUpdate waiting; left alone it would freeze
  // the roll in the middle of this turn.
  cancelInvoke("disableUpdate");
  hardAcceleration = 0.05f;
  setEnabled(true);
  // A tap leans the view a little; holding for 0.2 s raises the target from 0.05 to 0.25.
  invoke("longLeft", 0.2);
}

void CameraFollow::setRight() {
  cancelInvoke("disableUpdate");
  hardAcceleration = -0.05f;
  setEnabled(true);
  invoke("longRight", 0.2);
}

void CameraFollow::stopTurn() {
  hardAcceleration = 0.0f;
  cancelInvoke("longLeft");
  cancelInvoke("longRight");
  // Updates go on for a second so the roll can ease back to level. Tilt steering needs them all
  // the time, so there no switch-off is scheduled.
  if (!isAccelControl) invoke("disableUpdate", 1.0);
}

void CameraFollow::enableUpdate() {
  smooth = 0.2f;
  isAccelControl = true;
  setEnabled(true);
}

// Slow motion.

void CameraFollow::setPitches(float pitch) {
  for (AudioSource* source : snd)
    if (source != nullptr) source->setPitch(pitch);
}

void CameraFollow::addPitches(float step) {
  for (AudioSource* source : snd)
    if (source != nullptr) source->setPitch(source->pitch() + step);
}

// Sound pitch is set to the time scale from the start. After the delay, stepEffect raises both
// back to 1 in equal steps.
void CameraFollow::setTimeBool(float scale, float delay) {
  setPitches(scale);
  time().setTimeScale(scale);
  invokeRepeating("setEffect", delay, kRampPeriod);
}

void CameraFollow::stepEffect() {
  Time& clock = time();
  // Paused: the ramp waits without being cancelled, so it does not undo the pause and goes on when
  // the scale rises again.
  if (clock.timeScale() <= kPausedScale) return;
  if (clock.timeScale() < 1.0) {
    clock.setTimeScale(clock.timeScale() + kRampStep);
    addPitches(kRampStep);
  } else {
    // Adding 0.01 repeatedly may end slightly off 1, so the last call sets the exact values before
    // stopping. From 0.3 that takes about 70 steps.
    clock.setTimeScale(1.0);
    setPitches(1.0f);
    cancelInvoke("setEffect");
  }
}

void CameraFollow::setTimeBoolAbil(float scale, float delay) {
  cancelInvoke("setEffectAbil");
  setPitches(scale);
  musicVolume = settingNumber(key::settings::musicVolume);
  // With a saved volume of 0 the music is left untouched, both here and during the ramp.
  if (musicVolume > 0.0f && snd5 != nullptr) {
    snd5->setPitch(scale);
    snd5->setVolume(0.0f);
  }
  time().setTimeScale(scale);
  invokeRepeating("setEffectAbil", delay, kRampPeriod);
}

void CameraFollow::stepEffectAbil() {
  Time& clock = time();
  if (clock.timeScale() <= kPausedScale) return;
  const bool music = musicVolume != 0.0f && snd5 != nullptr;
  if (clock.timeScale() < 1.0) {
    clock.setTimeScale(clock.timeScale() + kRampStep);
    addPitches(kRampStep);
    if (music) {
      snd5->setPitch(snd5->pitch() + kRampStep);
      // The volume climbs by 0.01 but not past the saved one: after 70 steps a setting of 1 stands
      // at 0.7, and the last step supplies the rest.
      snd5->setVolume(std::min(musicVolume, snd5->volume() + kRampStep));
    }
  } else {
    clock.setTimeScale(1.0);
    setPitches(1.0f);
    if (music) {
      snd5->setPitch(1.0f);
      snd5->setVolume(musicVolume);
    }
    cancelInvoke("setEffectAbil");
  }
}

// Field of view.

void CameraFollow::setFov(float fov) {
  cancelInvoke("backFov");
  if (cam_game != nullptr) cam_game->lens.fieldOfView = fov;
  // The first step runs at once, so a wider view starts closing immediately, and a value at or
  // below kGameFov is set to kGameFov right here.
  backFov();
  invokeRepeating("backFov", kFovPeriod, kFovPeriod);
}

// Holds the wide view for the delay before it closes; a return already running is cancelled first,
// or it would eat into the hold.
void CameraFollow::setTimeFov(float delay) {
  cancelInvoke("backFov");
  if (cam_game != nullptr) cam_game->lens.fieldOfView = kWideFov;
  invokeRepeating("backFov", delay, kFovPeriod);
}

void CameraFollow::backFov() {
  if (cam_game == nullptr) return;
  float& fov = cam_game->lens.fieldOfView;
  if (fov > kGameFov) {
    fov -= kFovStep;
  } else {
    fov = kGameFov;
    cancelInvoke("backFov");
  }
}

// Effects, damping and views.

void CameraFollow::setSpeed() {
  if (spr1 != nullptr) spr1->play();
}

void CameraFollow::stopSpeed() {
  if (spr1 != nullptr) spr1->stop();
}

void CameraFollow::setTeleport() {
  if (cam_game != nullptr) {
    // No damping makes the view jump along with the ball instead of sweeping across the gap.
    cam_game->body.damping = glm::vec3(0.0f);
    cam_game->smoother.positionSmoothing = 0.0f;
  }
  cancelInvoke("setTeleportBack");
  invokeRepeating("setTeleportBack", 0.1, kRampPeriod);
}

void CameraFollow::teleportBack() {
  if (cam_game == nullptr) {
    cancelInvoke("setTeleportBack");
    return;
  }
  glm::vec3& damping = cam_game->body.damping;
  // The axes rise together, so x speaks for all three. From 0 it takes about ten steps of 0.1,
  // then the exact value is set and the timer stops.
  if (damping.x < 1.0f) {
    damping += glm::vec3(0.1f);
    cam_game->smoother.positionSmoothing += 0.1f;
  } else {
    damping = glm::vec3(1.0f);
    cam_game->smoother.positionSmoothing = 1.0f;
    cancelInvoke("setTeleportBack");
  }
}

void CameraFollow::setGameView(bool on) {
  if (cam_game != nullptr) cam_game->gameObject().setActive(on);
}

void CameraFollow::setStartView(bool on) {
  if (cam_start != nullptr) cam_start->gameObject().setActive(on);
}

void CameraFollow::playerBreak() {
  if (cam_break != nullptr && cam_game != nullptr) {
    // The break view takes over from where the race view is and watches the pieces.
    cam_break->gameObject().transform().position = cam_game->pose().position;
    cam_break->gameObject().transform().rotation = cam_game->pose().rotation;
    cam_break->lens.fieldOfView = cam_game->lens.fieldOfView;
    // Switched on only after it has the race view's pose and lens, so it takes over from there.
    cam_break->gameObject().setActive(true);
  }
  setGameView(false);
}

void CameraFollow::showPreview() {
  viewValue = std::uniform_int_distribution<int>(1, 3)(random_);
  cancelInvoke("showAnim");
  // showAnim steps on before it plays, so a draw of 2 starts with animation 3, then 1, changing
  // every 9 s.
  invokeRepeating("showAnim", 0.0, 9.0);
  setGameView(false);
  setStartView(true);
}

void CameraFollow::showAnim() {
  viewValue = viewValue >= 3 ? 1 : viewValue + 1;
  if (anim_start != nullptr) anim_start->play(std::to_string(viewValue));
}

void CameraFollow::showReady() {
  // Without this the next preview step would replace the ready animation.
  cancelInvoke("showAnim");
  viewValue = std::uniform_int_distribution<int>(4, 6)(random_);
  if (anim_start != nullptr) anim_start->play(std::to_string(viewValue));
}

void CameraFollow::trainingView(std::string_view state) {
  if (anim_start == nullptr) return;
  anim_start->setEnabled(true);
  anim_start->play(state);
}

void CameraFollow::stopAnimation() {
  if (ControlManager* controls = ControlManager::Instance()) controls->showAbil();
  // The race view goes on before the start view goes off, so the change leaves no moment with both
  // off.
  setGameView(true);
  setStartView(false);
  if (anim_start != nullptr) anim_start->setEnabled(false);
}

void CameraFollow::switchCam(bool on) { setStartView(on); }

void CameraFollow::setCamBlendTime(float seconds) {
  if (cam_main != nullptr) cam_main->defaultBlendTime = seconds;
}

void CameraFollow::setStartCamDamp(float value) {
  if (cam_start != nullptr) cam_start->body.damping = glm::vec3(value);
}

void CameraFollow::setGameCamDampFinish() {
  if (cam_game == nullptr) return;
  cam_game->body.damping = glm::vec3(0.5f);
  cam_game->smoother = {0.5f, 0.5f, 0.5f};
}

bool CameraFollow::isCamGameTrue() const {
  return cam_game != nullptr && cam_game->gameObject().activeInHierarchy();
}

void CameraFollow::fadeOut(float seconds) {
  for (ScreenFade* fade : {screenColorTrans, screenColorTransFlare})
    if (fade != nullptr) fade->fadeOut(seconds);
}

void CameraFollow::fadeIn() {
  for (ScreenFade* fade : {screenColorTrans, screenColorTransFlare})
    if (fade != nullptr) fade->fadeIn(kFadeInSeconds);
}

// Graphics settings.

void CameraFollow::updateQuality() {
  const std::string quality = setting(key::settings::quality);
  // A value of 2 has both effects, 1 only bloom; other text, including an empty setting, has
  // neither.
  if (colorCorrection != nullptr) colorCorrection->setEnabled(quality == "2");
  if (bloomEffect != nullptr) bloomEffect->setEnabled(quality == "2" || quality == "1");
}

void CameraFollow::updateVision() {
  // Values 2 and 1 are taken as levels; anything else, also an empty setting, means 0.
  const std::string shadows = setting(key::settings::shadows);
  if (GraphicsQuality* level = engine().services().find<GraphicsQuality>())
    level->setLevel(shadows == "2" ? 2 : shadows == "1" ? 1 : 0);
}

}  // namespace rb
