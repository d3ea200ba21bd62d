#include "content/GhostRunContent.h"

#include "content/BallHint.h"
#include "content/CourseBuilder.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Geometry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "race/ball/player_control.h"
#include "race/ghost/PlayerRecording.h"
#include "race/ghost/SplineController.h"
#include "race/ghost/player_shadow_help.h"
#include "race/ghost/player_shadow_visibility.h"

namespace rb {

namespace {

constexpr float kFadeZoneRadii = 4.0f;

float ballRadius(const Scene& scene) {
  const auto* ball = scene.findComponent<player_control>();
  const auto* sphere = ball != nullptr ? ball->gameObject().getComponent<SphereCollider>() : nullptr;
  return sphere != nullptr ? sphere->radius : 5.0f;
}

void addHint(GameObject& shadow, float radius) {
  const BallHint hint = addBallHint(shadow, "ShadowHint", radius, {{1.0f, 1.0f, 1.0f}, {0.05f, 0.1f, 0.2f}, 9.0f});
  auto& help = hint.object->addComponent<player_shadow_help>();
  help.text = hint.text;
  help.mat = hint.backing;
}

// "Your best run": the ball's shape in a pale, see-through blue that never hides the ball.
GameObject& shadowBall(Scene& scene, float radius) {
  GameObject& shadow = scene.createObject("ShadowBall");
  shadow.setTag("playerShadow");
  shadow.setLayer(kReplayBallLayer);  // the artifact and the crystals are the player's
  Material look;
  look.color = {0.55f, 0.8f, 1.0f, 1.0f};
  look.alpha = 0.2f;
  look.glossiness = 0.6f;
  look.emission = {0.45f, 0.7f, 1.0f};  // glows, so it reads at its faint alpha
  auto& body = shadow.createChild("Body").addComponent<MeshRenderer>(geometry::sphere(radius, 24, 16), look);
  auto& trail = shadow.addComponent<TrailRenderer>();
  trail.startWidth = 1.2f * radius;
  trail.startColor = {0.55f, 0.8f, 1.0f, 0.35f};
  trail.endColor = {0.55f, 0.8f, 1.0f, 0.0f};
  // "Close to it": a zone a few ball sizes round, on a body that follows the path and pushes nothing.
  auto& zone = shadow.addComponent<SphereCollider>();
  zone.radius = kFadeZoneRadii * radius;
  zone.isTrigger = true;
  shadow.addComponent<Rigidbody>().setKinematic(true);
  addHint(shadow, radius);
  auto& fade = shadow.addComponent<player_shadow_visibility>();
  fade.mat = {&body.material};
  fade.trail = &trail;
  shadow.setActive(false);  // shown once a stored run is replayed
  return shadow;
}

// A red post where the stored run broke off.
GameObject& breakMarker(Scene& scene, float radius) {
  GameObject& marker = scene.createObject("BreakMarker");
  Material look;
  look.color = {0.9f, 0.15f, 0.1f, 1.0f};
  look.emission = {0.4f, 0.05f, 0.0f};
  marker.createChild("Post").addComponent<MeshRenderer>(geometry::cylinder(0.3f * radius, 4.0f * radius, 12), look);
  marker.setActive(false);
  return marker;
}

}  // namespace

void addGhostRun(Scene& scene) {
  if (scene.findComponent<player_control>() == nullptr || scene.findComponent<PlayerRecording>() != nullptr) return;
  addGhostRun(scene, nullptr, ballRadius(scene));
}

PlayerRecording& addGhostRun(Scene& scene, GameObject* ball, float radius) {
  GameObject& path = scene.createObject("ShadowPath");
  GameObject& shadow = shadowBall(scene, radius);
  auto& follower = shadow.addComponent<SplineController>();
  follower.SplineRoot = &path;
  auto& recording = scene.createObject("GhostRun").addComponent<PlayerRecording>();
  recording.spl_cont = &follower;
  recording.lastBreakPoint = &breakMarker(scene, radius);
  recording.ball = ball;
  return recording;
}

}  // namespace rb
