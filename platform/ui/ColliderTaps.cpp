/*
 * Turns new touches into onTap() calls on objects in the 3D world. Each touch that begins goes
 * through tapAt(), which lets aimAt() decide what it reaches and calls the targets only when the
 * result is Tapped. aimAt() itself calls no target, and its Outcome says why a touch led nowhere,
 * which describe() puts into words.
 */
#include "platform/ui/ColliderTaps.h"

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/CameraRaycast.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/TapTarget.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiWorldWindow.h"

namespace rb {

namespace {

// Disabled targets are left out, so an object whose targets are all off counts as having none and
// the search goes on to its parent.
std::vector<TapTarget*> targetsOf(const GameObject& object) {
  std::vector<TapTarget*> found;
  for (const auto& c : object.components())
    if (auto* target = dynamic_cast<TapTarget*>(c.get()); target != nullptr && c->enabled()) found.push_back(target);
  return found;
}

}  // namespace

ColliderTaps::Outcome ColliderTaps::tapAt(Scene& scene, glm::vec2 pixels, int w, int h) {
  const Outcome outcome = aimAt(scene, pixels, w, h);
  if (outcome.result == Result::Tapped)
    for (TapTarget* target : targetsOf(*outcome.target)) target->onTap();
  return outcome;
}

// The order of the checks decides the result: blocked input wins over UI, and UI over the world. A
// scene without a UiInput service is not blocked.
ColliderTaps::Outcome ColliderTaps::aimAt(Scene& scene, glm::vec2 pixels, int w, int h) {
  Outcome outcome;
  const UiInput* ui = scene.engine().services().find<UiInput>();
  if (ui != nullptr && !ui->enabled) {
    outcome.result = Result::Blocked;
    return outcome;
  }
  // A UI element (a button, a panel, a touch blocker) takes the touch first, unless it is a
  // window onto the world.
  if (GameObject* element = UiEventSystem::hitTest(scene, pixels, w, h);
      element != nullptr && element->getComponent<UiWorldWindow>() == nullptr) {
    outcome.result = Result::TakenByUi;
    outcome.hit = element;
    return outcome;
  }
  const Camera* camera = Camera::main(scene);
  PhysicsWorld* world = PhysicsWorld::of(scene);
  if (camera == nullptr || world == nullptr || w <= 0 || h <= 0) {
    outcome.result = Result::NoCamera;
    return outcome;
  }
  // Pixels to 0..1: (640, 180) on a 1280 by 720 screen becomes (0.5, 0.25).
  const glm::vec2 normalized(pixels.x / static_cast<float>(w), pixels.y / static_cast<float>(h));
  const auto hit = raycastFromCamera(*world, *camera, normalized, camera->farClip);
  if (!hit || hit->object == nullptr) {
    outcome.result = Result::Missed;
    return outcome;
  }
  outcome.hit = hit->object;
  // Climbs from the object hit to the nearest one with an enabled target, so a collider on a child
  // can serve a target on its parent. hit stays the object struck, while target is the one found.
  for (GameObject* o = hit->object; o != nullptr; o = o->parent()) {
    const auto targets = targetsOf(*o);
    if (targets.empty()) continue;
    outcome.result = Result::Tapped;
    outcome.target = o;
    return outcome;
  }
  outcome.result = Result::NoTarget;
  return outcome;
}

bool ColliderTaps::screenPointOf(const Scene& scene, glm::vec3 world, int w, int h, glm::vec2& pixels) {
  const Camera* camera = Camera::main(scene);
  if (camera == nullptr) return false;
  const glm::vec4 clip = camera->projection() * camera->view() * glm::vec4(world, 1.0f);
  // At or behind the camera plane w is not positive, and dividing by it would mirror the point or
  // fail.
  if (clip.w <= 0.0f) return false;
  const glm::vec3 ndc = glm::vec3(clip) / clip.w;
  if (ndc.x < -1.0f || ndc.x > 1.0f || ndc.y < -1.0f || ndc.y > 1.0f) return false;
  // The y axis flips, since ndc runs up and pixels run down: ndc (0, 0.5) at 1280 by 720 gives
  // (640, 180).
  pixels = {(ndc.x + 1.0f) * 0.5f * static_cast<float>(w), (1.0f - ndc.y) * 0.5f * static_cast<float>(h)};
  return true;
}

// Relies on aimAt() having set target for Tapped, and hit for TakenByUi and NoTarget.
std::string ColliderTaps::describe(const Outcome& outcome) {
  switch (outcome.result) {
    case Result::Tapped: return "tapped " + outcome.target->path();
    case Result::Blocked: return "input is blocked";
    case Result::TakenByUi: return "the UI element " + outcome.hit->path() + " took the touch";
    case Result::NoCamera: return "the scene has no camera or physics world";
    case Result::Missed: return "the touch hit nothing";
    case Result::NoTarget: return "the touch hit " + outcome.hit->path() + ", which takes no taps";
  }
  return {};
}

void ColliderTaps::afterUpdate(Scene& scene) {
  const Input* input = scene.engine().services().find<Input>();
  if (input == nullptr) return;
  const Screen* screen = scene.engine().services().find<Screen>();
  const int w = screen != nullptr ? screen->width : 1280;
  const int h = screen != nullptr ? screen->height : 720;
  // Only the start of a touch counts, so a finger held down or dragged taps once.
  for (const Touch& touch : input->touches())
    if (touch.phase == TouchPhase::Began) tapAt(scene, touch.position, w, h);
}

void installColliderTaps(Engine& engine) {
  engine.addSceneSetup([](Scene& scene) { scene.addSystem<ColliderTaps>(); });
}

}  // namespace rb
