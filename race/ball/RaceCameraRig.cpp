#include "race/ball/RaceCameraRig.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/render/Bloom.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorCorrection.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ScreenFade.h"
#include "platform/rig/CameraBlender.h"
#include "platform/rig/VirtualCamera.h"
#include "race/ball/BallRig.h"
#include "race/ball/CameraFollow.h"

namespace rb {

namespace {

constexpr float kStartViewFov = 55.0f;
constexpr float kReadyViewFov = 66.0f;

// A countdown view: the camera from the ball, and the point it aims at from the ball. The
// course runs down -z; the start gate's lights hang about 380 units over the ball.
struct ReadyView {
  const char* state;
  glm::vec3 offset;
  glm::vec3 aim;
};
constexpr ReadyView kReadyViews[] = {
    {"4", {0.0f, 80.0f, 450.0f}, {0.0f, 289.0f, -330.0f}},
    {"5", {90.0f, 80.0f, 440.0f}, {-30.0f, 289.0f, -330.0f}},
    {"6", {-90.0f, 80.0f, 440.0f}, {30.0f, 289.0f, -330.0f}},
};

AnimState hold(std::string name, std::vector<std::pair<std::string, float>> values) {
  AnimState state{std::move(name), 0.0f, false, {}, {}};
  for (auto& [property, value] : values) state.tracks.push_back({property, {{0.0f, value}}});
  return state;
}

// Narrower screens pull the race view back so the track's sides stay in the picture; wider
// ones come a little closer.
AnimControllerRef aspectController() {
  auto controller = std::make_shared<AnimController>();
  controller->name = "camera_resolution";
  controller->defaultState = "16x9";
  const std::pair<const char*, float> states[] = {{"5x4", 1.35f},   {"4x3", 1.28f},    {"3x2", 1.15f},
                                                  {"16x10a", 1.1f}, {"16x10", 1.08f},  {"16x10b", 1.05f},
                                                  {"16x9", 1.0f},   {"18x9", 0.94f},   {"19x9", 0.9f}};
  for (const auto& [name, distance] : states) controller->states.push_back(hold(name, {{"distance", distance}}));
  return controller;
}

// The start view's moves around the ball: previews 1 to 3 sweep slowly round it; ready views 4
// to 6 hold through the countdown behind and above the ball, looking down the course past the
// start gate's lights over it; the training course has a view for each step of its tutorial.
// Only the ready views aim past the ball, every other one looks straight at it.
AnimControllerRef startController() {
  auto controller = std::make_shared<AnimController>();
  controller->name = "camera_start";
  controller->defaultState = "4";
  using Values = std::vector<std::pair<std::string, float>>;
  auto atBall = [](Values values) {
    for (const char* axis : {"aim.x", "aim.y", "aim.z"}) values.emplace_back(axis, 0.0f);
    values.emplace_back("fov", kStartViewFov);
    return values;
  };
  auto sweep = [&](std::string name, glm::vec3 from, glm::vec3 to) {
    AnimState state = hold(std::move(name), atBall({}));
    state.length = 9.0f;
    for (int axis = 0; axis < 3; ++axis)
      state.tracks.push_back({std::string("offset.") + "xyz"[axis], {{0.0f, from[axis]}, {9.0f, to[axis]}}});
    return state;
  };
  controller->states.push_back(sweep("1", {-300.0f, 120.0f, -300.0f}, {300.0f, 120.0f, -300.0f}));
  controller->states.push_back(sweep("2", {250.0f, 60.0f, 200.0f}, {-250.0f, 90.0f, 200.0f}));
  controller->states.push_back(sweep("3", {0.0f, 500.0f, 100.0f}, {0.0f, 300.0f, 250.0f}));
  for (const ReadyView& view : kReadyViews) {
    Values values{{"offset.x", view.offset.x}, {"offset.y", view.offset.y}, {"offset.z", view.offset.z},
                  {"aim.x", view.aim.x},       {"aim.y", view.aim.y},       {"aim.z", view.aim.z},
                  {"fov", kReadyViewFov}};
    controller->states.push_back(hold(view.state, std::move(values)));
  }
  // The training course's views: the intro sequence, then the stops by what they show.
  const std::pair<const char*, glm::vec3> training[] = {
      {"train00", {0.0f, 400.0f, 600.0f}},  {"train01", {-300.0f, 150.0f, -400.0f}}, {"train02", {300.0f, 120.0f, -250.0f}},
      {"train03", {0.0f, 60.0f, -180.0f}},  {"train04", {-150.0f, 40.0f, 120.0f}},   {"train1", {0.0f, 90.0f, 180.0f}},
      {"train2", {140.0f, 70.0f, 60.0f}},   {"train3", {-140.0f, 70.0f, 60.0f}},     {"train4", {0.0f, 160.0f, 40.0f}},
      {"train5", {120.0f, 50.0f, -120.0f}}, {"train6", {-120.0f, 50.0f, -120.0f}},   {"train7", {0.0f, 120.0f, 220.0f}},
      {"train8", {0.0f, 60.0f, 120.0f}},    {"grass", {150.0f, 60.0f, -200.0f}},     {"gold", {-150.0f, 60.0f, -200.0f}},
      {"speed", {0.0f, 50.0f, -220.0f}},    {"artifact", {100.0f, 80.0f, -250.0f}},  {"artifact_stay", {0.0f, 90.0f, 160.0f}},
  };
  for (const auto& [name, offset] : training)
    controller->states.push_back(hold(name, atBall({{"offset.x", offset.x}, {"offset.y", offset.y}, {"offset.z", offset.z}})));
  return controller;
}

// Along a rock wall the wanted spot behind the ball can be inside the rock: the race view comes
// in front of it. The sweep is narrower than the ball, so the ground it rolls on never blocks.
void keepBallInView(VirtualCamera& view) {
  view.probe.enabled = true;
  view.probe.radius = 4.0f;
  view.probe.margin = 1.0f;
  view.probe.layerMask = ~(1u << kRaceButtonsLayer);
}

GameObject& mainCamera(Scene& scene) {
  if (GameObject* tagged = scene.findWithTag("MainCamera")) return *tagged;
  GameObject& object = scene.createObject("Main Camera");
  object.setTag("MainCamera");
  object.addComponent<Camera>();
  return object;
}

template <class T>
T& ensure(GameObject& object) {
  if (T* existing = object.getComponent<T>()) return *existing;
  return object.addComponent<T>();
}

}  // namespace

CameraFollow& rigRaceCamera(Scene& scene, GameObject& ball, const RaceViewFraming& framing) {
  GameObject& main = mainCamera(scene);
  auto& blender = ensure<CameraBlender>(main);
  auto& grade = ensure<ColorCorrection>(main);
  auto& bloom = ensure<Bloom>(main);
  // The pale tracks would glow all over at the usual threshold: only the brightest highlights do.
  bloom.threshold = 0.93f;
  bloom.intensity = 0.35f;

  GameObject& speed = main.createChild("speed_effect");
  speed.transform().position = {0.0f, 0.0f, -60.0f};
  auto& lines = speed.addComponent<ParticleSystem>();
  lines.playOnAwake = false;
  lines.shape = EmitterShape::Sphere;
  lines.shapeRadius = 40.0f;
  lines.startSpeed = 0.0f;
  lines.gravity = glm::vec3(0.0f);
  lines.startSize = 1.5f;
  lines.startLifetime = 0.3f;
  lines.emissionRate = 60.0f;
  lines.additive = true;
  lines.worldSpace = false;
  lines.startColor = {1.0f, 1.0f, 1.0f, 0.6f};

  GameObject& fadeBlack = main.createChild("screen_fade");
  auto& fade = fadeBlack.addComponent<ScreenFade>();
  GameObject& fadeFlare = main.createChild("screen_fade_flare");
  auto& flare = fadeFlare.addComponent<ScreenFade>();

  GameObject& gameObject = scene.createObject("cam_game");
  auto& game = gameObject.addComponent<VirtualCamera>();
  game.priority = 10;
  game.follow = game.lookAt = &ball;
  game.body.enabled = true;
  game.body.followOffset = framing.followOffset;
  game.aim.enabled = true;
  game.aim.trackedObjectOffset = framing.trackedObjectOffset;
  game.lens.fieldOfView = CameraFollow::kGameFov;
  keepBallInView(game);
  auto& resolution = gameObject.addComponent<Animator>(aspectController());

  GameObject& startObject = scene.createObject("cam_start");
  auto& startView = startObject.addComponent<VirtualCamera>();
  startView.priority = 20;
  startView.follow = startView.lookAt = &ball;
  startView.body.enabled = true;
  startView.body.followOffset = kReadyViews[0].offset;
  startView.aim.enabled = true;
  startView.aim.trackedObjectOffset = kReadyViews[0].aim;
  startView.lens.fieldOfView = kReadyViewFov;
  auto& startMoves = startObject.addComponent<Animator>(startController());
  startObject.setActive(false);

  GameObject& breakObject = scene.createObject("cam_break");
  auto& breakView = breakObject.addComponent<VirtualCamera>();
  breakView.priority = 30;
  breakView.lookAt = &ball;
  breakObject.setActive(false);

  GameObject& controllerObject = scene.createObject("CameraFollow");
  auto& follow = controllerObject.addComponent<CameraFollow>();
  follow.cam_main = &blender;
  follow.cam_game = &game;
  follow.cam_start = &startView;
  follow.cam_break = &breakView;
  follow.cameraResolution = &resolution;
  follow.anim_start = &startMoves;
  follow.colorCorrection = &grade;
  follow.bloomEffect = &bloom;
  follow.screenColorTrans = &fade;
  follow.screenColorTransFlare = &flare;
  follow.spr1 = &lines;
  return follow;
}

}  // namespace rb
