/*
 * Builds the rival ball for a course that has an enemy path. addEnemyBall finds the path and
 * measures the player's ball, creates the root object with its trigger sphere, and passes it to
 * helpers that add looks, particles, a ground sensor, sounds and a hint as children. The helpers
 * hand pointers to those parts to the race components, which share the rival's lifetime because
 * they hang on the same object tree. The particle systems made here don't play on their own. Last
 * come the path follower and the recording that refers to it.
 */
#include "content/EnemyBallContent.h"

#include <string>

#include "audio/SceneSounds.h"
#include "content/BallHint.h"
#include "content/CourseBuilder.h"
#include "content/course/CourseScene.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Geometry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "race/ball/player_control.h"
#include "race/enemy/AudioEnemyManager.h"
#include "race/enemy/playerEnemy_isAir.h"
#include "race/enemy/playerEnemy_water.h"
#include "race/enemy/player_EnemyBoom.h"
#include "race/enemy/player_enemy_help.h"
#include "race/enemy/player_enemy_visibility.h"
#include "race/ghost/EnemyRecording.h"
#include "race/ghost/SplineController.h"

namespace rb {

namespace {

// The rival's colours: violet, never the player's orange nor the shadow's pale blue.
constexpr glm::vec3 kViolet{0.45f, 0.12f, 0.85f};
constexpr glm::vec3 kGlow{0.6f, 0.2f, 1.0f};
constexpr float kFadeZoneRadii = 4.0f;
constexpr float kGroundSensorRadii = 1.3f;
constexpr float kSoundRadii = 30.0f;  // heard at full volume within this many ball radii

// The null test keeps the first enemy_path found, so further ones are ignored. Null means the
// course has no rival, and addEnemyBall then adds nothing.
GameObject* enemyPathOf(const Scene& scene) {
  GameObject* path = nullptr;
  scene.forEachObject([&](GameObject& object) {
    const auto* placed = object.getComponent<CoursePlaced>();
    if (path == nullptr && placed != nullptr && placed->placed.kind == "enemy_path") path = &object;
  });
  return path;
}

// The player's ball has to be in the scene already to be measured; without it, or without its
// sphere, the radius falls back to 5.
float ballRadius(const Scene& scene) {
  const auto* ball = scene.findComponent<player_control>();
  const auto* sphere = ball != nullptr ? ball->gameObject().getComponent<SphereCollider>() : nullptr;
  return sphere != nullptr ? sphere->radius : 5.0f;
}

// A zone of its own around the rival: its own body, so its size never widens what the rival's
// ball touches (pickups, the finish line, water).
SphereCollider& zone(GameObject& enemy, const char* name, float radius) {
  GameObject& object = enemy.createChild(name);
  object.setLayer(kReplayBallLayer);
  auto& sphere = object.addComponent<SphereCollider>();
  sphere.radius = radius;
  sphere.isTrigger = true;
  object.addComponent<Rigidbody>().setKinematic(true);
  return sphere;
}

// The common setup for the rival's effects, which callers may then adjust. A looping effect emits
// 50 particles a second while it plays; a one-off emits 160 a second for 0.3 s, about 48 in total,
// at more than twice the speed.
ParticleSystem& particles(GameObject& parent, const char* name, glm::vec4 color, bool looping, std::uint32_t seed) {
  auto& ps = parent.createChild(name).addComponent<ParticleSystem>();
  ps.startColor = color;
  ps.startSize = 2.5f;
  ps.startSpeed = looping ? 40.0f : 90.0f;
  ps.startLifetime = 0.5f;
  ps.emissionRate = looping ? 50.0f : 160.0f;
  ps.looping = looping;
  ps.duration = looping ? 1.0f : 0.3f;
  ps.additive = true;
  ps.shape = EmitterShape::Sphere;
  ps.shapeRadius = 6.0f;
  ps.gravity = glm::vec3(0.0f);
  // Particles travel along with the rival; the spark trail and the splash switch this to world
  // space so that theirs stay behind.
  ps.worldSpace = false;
  ps.playOnAwake = false;
  ps.seed = seed;
  return ps;
}

// Two layers: the glossy violet body and a glowing shell over it, both fading near the player.
void addLooks(GameObject& enemy, float radius) {
  Material body;
  body.color = {kViolet, 1.0f};
  body.texture = "ball";
  body.glossiness = 0.85f;
  body.emission = {0.2f, 0.05f, 0.35f};
  auto& bodyRenderer = enemy.createChild("Body").addComponent<MeshRenderer>(geometry::sphere(radius, 24, 16), body);
  Material shell;
  shell.color = {kGlow, 1.0f};
  shell.alpha = 0.7f;
  shell.unlit = true;
  shell.emission = 0.6f * kGlow;
  // The shell is 12% larger than the body (5.6 for a radius of 5), so the two surfaces never
  // coincide and flicker.
  auto& shellRenderer =
      enemy.createChild("Glow").addComponent<MeshRenderer>(geometry::sphere(radius * 1.12f, 20, 12), shell);
  auto& fade = zone(enemy, "FadeZone", kFadeZoneRadii * radius).gameObject().addComponent<player_enemy_visibility>();
  // These point into the renderers' own materials, so a change made through them shows on the ball
  // directly.
  fade.mat = {&bodyRenderer.material, &shellRenderer.material};
}

// The violet sparks it leaves along its way, the bursts of the pickups it passes and its splash.
void addEffects(GameObject& enemy) {
  auto& boom = enemy.addComponent<player_EnemyBoom>();
  // At 70 sparks a second living 0.9 s each, about 63 are alive while the trail plays. These
  // settings have to follow particles(), which would otherwise overwrite them.
  ParticleSystem& trail = particles(enemy, "enemy_trail", {kGlow, 0.9f}, true, 41);
  trail.worldSpace = true;
  trail.startSpeed = 15.0f;
  trail.startLifetime = 0.9f;
  trail.emissionRate = 70.0f;
  trail.shapeRadius = 3.0f;
  boom.spr = &trail;
  boom.spr1 = &particles(enemy, "enemy_protection", {0.3f, 1.0f, 0.4f, 1.0f}, true, 42);
  boom.spr2 = &particles(enemy, "enemy_jump", {1.0f, 0.9f, 0.2f, 1.0f}, true, 43);
  boom.spr3 = &particles(enemy, "enemy_speed", {0.3f, 0.6f, 1.0f, 1.0f}, true, 44);
  boom.spr_gold = &particles(enemy, "enemy_gold", {1.0f, 0.8f, 0.2f, 1.0f}, false, 45);
  boom.spr_star = &particles(enemy, "enemy_star", {1.0f, 1.0f, 0.7f, 1.0f}, false, 46);
  // Gravity pulls the spray back within its life: a drop thrown straight up at 160 slows by 500 a
  // second and turns after 0.32 s of its 0.5 s.
  ParticleSystem& splash = particles(enemy, "enemy_splash", {0.7f, 0.85f, 1.0f, 0.8f}, true, 47);
  splash.additive = false;
  splash.shape = EmitterShape::Cone;
  splash.shapeAngle = 50.0f;
  splash.startSpeed = 160.0f;
  splash.gravity = {0.0f, -500.0f, 0.0f};
  splash.worldSpace = true;
  boom.spr_water = &splash;
  enemy.addComponent<playerEnemy_water>();
}

// Dust while it rolls, and two violet trails that widen once it flies.
void addGroundSensor(GameObject& enemy, float radius) {
  auto& dust = enemy.createChild("enemy_dust").addComponent<ParticleSystem>();
  dust.startColor = {0.85f, 0.8f, 0.9f, 0.8f};
  dust.startSize = 4.0f;
  dust.startSpeed = 60.0f;
  dust.startLifetime = 0.6f;
  dust.emissionRate = 60.0f;
  dust.shape = EmitterShape::Cone;
  dust.shapeAngle = 40.0f;
  dust.shapeRadius = radius * 0.6f;
  dust.gravity = {0.0f, -200.0f, 0.0f};
  dust.playOnAwake = false;
  dust.seed = 48;
  // The sensor reaches 0.3 radii beyond the ball's surface: with a radius of 10 it still touches
  // ground 3 below the ball, so small gaps don't count as flight.
  auto& sensor = zone(enemy, "GroundSensor", kGroundSensorRadii * radius).gameObject().addComponent<playerEnemy_isAir>();
  sensor.spr = &dust;
  for (int i = 0; i < 2; ++i) {
    GameObject& object = enemy.createChild("enemy_trail_" + std::to_string(i));
    // One trail starts half a radius to each side of the centre and slightly above it, so they
    // read as two separate bands.
    object.transform().position = {i == 0 ? 0.5f * radius : -0.5f * radius, 0.2f * radius, 0.0f};
    auto& trail = object.addComponent<TrailRenderer>();
    trail.time = 0.5f;
    trail.startWidth = 2.0f * radius;  // show_trail (0.5) of it while flying
    trail.startColor = {kGlow, 0.7f};
    trail.endColor = {kViolet, 0.0f};
    trail.additive = true;
    sensor.trails.push_back(&trail);
  }
}

// Wraps the shared scene sound so that it is heard from the rival's position. The full-volume
// distance grows with the ball: a radius of 5 gives 150.
AudioSource& sound(GameObject& parent, std::string_view use, bool loop, float radius, std::size_t variant = 0) {
  AudioSource& source = addSceneSound(parent, use, loop, variant);
  source.setSpatial(true);
  source.setFullVolumeDistance(kSoundRadii * radius);
  return source;
}

// Its sounds come from where it is.
void addSounds(GameObject& enemy, float radius) {
  GameObject& holder = enemy.createChild("Sounds");
  auto& sounds = holder.addComponent<AudioEnemyManager>();
  // Variants 0 to 2 each get a child object and a source of their own, so one gold sound needn't
  // cut off another.
  for (std::size_t i = 0; i < 3; ++i)
    sounds.gold.push_back(&sound(holder.createChild("gold_" + std::to_string(i)), "enemy_gold", false, radius, i));
  // The true flag marks sounds that last as long as a state does (speed, protection, running on
  // water); the others are played through once.
  sounds.item_speed = &sound(holder.createChild("item_speed"), "enemy_item_speed", true, radius);
  sounds.item_protected = &sound(holder.createChild("item_protected"), "enemy_item_protected", true, radius);
  sounds.item_jump = &sound(holder.createChild("item_jump"), "enemy_item_jump", false, radius);
  sounds.item_star = &sound(holder.createChild("item_star"), "enemy_item_star", false, radius);
  sounds.sound_go = &sound(holder.createChild("sound_go"), "enemy_go", false, radius);
  sounds.water_run = &sound(holder.createChild("water_run"), "enemy_water_run", true, radius);
}

// The hint builder returns the object with its text and backing; the help component gets both so
// it can change them during the race.
void addHint(GameObject& enemy, float radius) {
  const BallHint hint = addBallHint(enemy, "EnemyHint", radius, {{0.85f, 0.7f, 1.0f}, {0.12f, 0.04f, 0.2f}, 7.0f});
  auto& help = hint.object->addComponent<player_enemy_help>();
  help.text = hint.text;
  help.mat = hint.backing;
}

}  // namespace

// Call this once the course's objects and the player's ball exist, since both are looked up here.
// A scene that already has an EnemyRecording is left alone, so a second call adds no second rival.
void addEnemyBall(Scene& scene) {
  GameObject* path = enemyPathOf(scene);
  if (path == nullptr || scene.findComponent<EnemyRecording>() != nullptr) return;
  const float radius = ballRadius(scene);
  GameObject& enemy = scene.createObject("enemy_ball");
  enemy.setTag("Enemy");
  enemy.setLayer(kReplayBallLayer);  // the artifact and the crystals are the player's
  // The rival waits on the path's first point. World positions are used because the point is a
  // child of the path while the rival is not; a path without points leaves the rival where it was
  // created.
  if (!path->children().empty()) enemy.setWorldPosition(path->children().front()->worldPosition());
  auto& ball = enemy.addComponent<SphereCollider>();
  ball.radius = radius;
  ball.isTrigger = true;
  auto& body = enemy.addComponent<Rigidbody>();
  body.setKinematic(true);
  body.continuousCollision = true;  // a fast rival still crosses every pick-up and the finish
  addLooks(enemy, radius);
  addEffects(enemy);
  addGroundSensor(enemy, radius);
  addSounds(enemy, radius);
  addHint(enemy, radius);
  // The follower comes before the recording, which stores its address. The recording is also what
  // the check at the top looks for.
  auto& follower = enemy.addComponent<SplineController>();
  follower.SplineRoot = path;
  follower.dontRemove = true;
  enemy.addComponent<EnemyRecording>().spl_cont = &follower;
}

}  // namespace rb
