#include "content/EnemyBallContent.h"

#include "content/course/CourseScene.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Geometry.h"
#include "platform/render/MeshRenderer.h"
#include "race/ball/player_control.h"
#include "race/ghost/EnemyRecording.h"
#include "race/ghost/SplineController.h"

namespace rb {

namespace {

GameObject* enemyPathOf(const Scene& scene) {
  GameObject* path = nullptr;
  scene.forEachObject([&](GameObject& object) {
    const auto* placed = object.getComponent<CoursePlaced>();
    if (path == nullptr && placed != nullptr && placed->placed.kind == "enemy_path") path = &object;
  });
  return path;
}

float ballRadius(const Scene& scene) {
  const auto* ball = scene.findComponent<player_control>();
  const auto* sphere = ball != nullptr ? ball->gameObject().getComponent<SphereCollider>() : nullptr;
  return sphere != nullptr ? sphere->radius : 5.0f;
}

}  // namespace

void addEnemyBall(Scene& scene) {
  GameObject* path = enemyPathOf(scene);
  if (path == nullptr || scene.findComponent<EnemyRecording>() != nullptr) return;
  const float radius = ballRadius(scene);
  GameObject& enemy = scene.createObject("enemy_ball");
  enemy.setTag("Enemy");
  if (!path->children().empty()) enemy.setWorldPosition(path->children().front()->worldPosition());
  auto& zone = enemy.addComponent<SphereCollider>();
  zone.radius = radius;
  zone.isTrigger = true;
  auto& body = enemy.addComponent<Rigidbody>();
  body.setKinematic(true);
  body.continuousCollision = true;  // a fast rival still crosses every pick-up and the finish
  Material look;  // a rival: glossy violet with a glow, never mistaken for the player's red
  look.color = {0.45f, 0.12f, 0.85f, 1.0f};
  look.texture = "ball";
  look.glossiness = 0.85f;
  look.emission = {0.2f, 0.05f, 0.35f};
  enemy.createChild("Body").addComponent<MeshRenderer>(geometry::sphere(radius, 24, 16), look);
  auto& follower = enemy.addComponent<SplineController>();
  follower.SplineRoot = path;
  follower.dontRemove = true;
  enemy.addComponent<EnemyRecording>().spl_cont = &follower;
}

}  // namespace rb
