/*
 * Equips the ball with its power-up components and builds the objects that make them visible, all
 * in one call to rigBallEffects. The visuals hang from one scene object beside the ball, not under
 * it, so the ball's spin does not turn them. Each particle effect goes through one helper that
 * leaves it waiting; BallSprayView and the power-up components receive pointers to what they show.
 * The controller's trails must already be set up, as one ribbon is made per trail found.
 */
#include "race/ball/BallEffectsRig.h"

#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Geometry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "race/ball/BallSprayView.h"
#include "race/ball/ProtectionShield.h"
#include "race/ball/player_abil2.h"
#include "race/ball/player_abil3.h"
#include "race/ball/player_boom.h"
#include "race/ball/player_control.h"
#include "race/ball/player_jump.h"
#include "race/ball/player_protected.h"
#include "race/ball/player_speed.h"
#include "race/ball/player_teleport.h"

namespace rb {

namespace {

// Filled by position in the calls below, so the field order matters: swapping two floats would
// still compile and would change the effects.
struct Look {
  glm::vec4 color;
  float size;
  float speed;
  float lifetime;
  float rate;
  bool looping;
  bool additive;
  EmitterShape shape;
};

// The shared base of the effects: it adds a child object and hands back the system for the caller
// to refine. A looping effect repeats a 1 s cycle; a one-shot emits for 0.3 s, so 160 particles a
// second come to about 48.
ParticleSystem& effect(GameObject& parent, const char* name, const Look& look, std::uint32_t seed) {
  GameObject& object = parent.createChild(name);
  auto& ps = object.addComponent<ParticleSystem>();
  ps.startColor = look.color;
  ps.startSize = look.size;
  ps.startSpeed = look.speed;
  ps.startLifetime = look.lifetime;
  ps.emissionRate = look.rate;
  ps.looping = look.looping;
  ps.duration = look.looping ? 1.0f : 0.3f;
  ps.additive = look.additive;
  ps.shape = look.shape;
  ps.playOnAwake = false;
  ps.seed = seed;
  return ps;
}

// Snow and grit thrown up behind the rolling ball: world-space, so it stays where it flew.
ParticleSystem& spray(GameObject& parent, const char* name, float sideways, std::uint32_t seed) {
  ParticleSystem& ps = effect(parent, name, {{1.0f, 1.0f, 1.0f, 0.9f}, 5.0f, 140.0f, 0.5f, 120.0f, true, false,
                                             EmitterShape::Cone}, seed);
  ps.shapeAngle = 35.0f;
  ps.shapeRadius = 3.0f;
  ps.gravity = {0.0f, -400.0f, 0.0f};
  ps.gameObject().transform().position = {sideways, 0.0f, 3.0f};
  ps.gameObject().transform().rotation = glm::angleAxis(glm::radians(35.0f), glm::vec3(1, 0, 0));  // tipped back
  return ps;
}

// A burst around the ball: it moves with the ball.
ParticleSystem& burst(GameObject& parent, const char* name, glm::vec3 rgb, bool looping, std::uint32_t seed) {
  // The looping form is gentler: 50 a second for 0.5 s is about 25 alive at once, against some 48
  // for the one-shot.
  ParticleSystem& ps = effect(parent, name, {{rgb, 1.0f}, 2.5f, looping ? 40.0f : 90.0f, 0.5f, looping ? 50.0f : 160.0f,
                                             looping, true, EmitterShape::Sphere}, seed);
  ps.shapeRadius = 6.0f;
  ps.gravity = glm::vec3(0.0f);
  ps.worldSpace = false;
  // BallSprayView keeps the parent at the ball's lowest point, so 5 units up is the centre of a
  // ball of radius 5.
  ps.gameObject().transform().position = {0.0f, 5.0f, 0.0f};
  return ps;
}

void addTrails(GameObject& parent, BallSprayView& view, const player_control& control) {
  for (std::size_t i = 0; i < control.trails.size(); ++i) {
    GameObject& object = parent.createChild("trail_" + std::to_string(i));
    object.transform().position = {i == 0 ? 2.5f : -2.5f, 1.0f, 0.0f};
    auto& trail = object.addComponent<TrailRenderer>();
    trail.time = 0.35f;
    trail.startColor = {1.0f, 1.0f, 1.0f, 0.55f};
    // Pushed in the controller's order, since BallSprayView pairs ribbon i with trail state i and
    // sets its widths from there.
    view.trails.push_back(&trail);
  }
}

void addProtection(GameObject& parent, player_protected& protection, float ballRadius) {
  GameObject& sphere = parent.createChild("protection");
  sphere.transform().position = {0.0f, ballRadius, 0.0f};
  // A zone of its own on a layer that meets breakable obstacles only: it never widens what the
  // ball touches or picks up.
  sphere.setLayer(ProtectionShield::kShieldLayer);
  auto& col = sphere.addComponent<SphereCollider>();
  col.isTrigger = true;
  sphere.addComponent<Rigidbody>().setKinematic(true);
  protection.col = &col;
  protection.shield = &sphere.addComponent<ProtectionShield>();
  Material bubble;
  bubble.color = {0.35f, 1.0f, 0.45f, 1.0f};
  bubble.alpha = 0.35f;
  bubble.unlit = true;
  protection.shell = &sphere.addComponent<MeshRenderer>(geometry::sphere(ballRadius * 1.6f, 20, 12), bubble);
}

}  // namespace

void rigBallEffects(GameObject& ball) {
  ball.addComponent<player_speed>();
  ball.addComponent<player_abil3>();
  ball.addComponent<player_jump>();
  ball.addComponent<player_abil2>();
  auto& protection = ball.addComponent<player_protected>();
  ball.addComponent<player_teleport>();
  auto& boom = ball.addComponent<player_boom>();
  auto* control = ball.getComponent<player_control>();
  const auto* collider = ball.getComponent<SphereCollider>();
  const float radius = collider != nullptr ? collider->radius : 5.0f;

  GameObject& root = ball.scene().createObject("ball_effects");
  auto& view = root.addComponent<BallSprayView>();
  view.ball = control;
  view.ballRadius = radius;
  view.ground = &spray(root, "spray_ground", 0.0f, 11);
  // +x is the screen's left in this left-handed view, hence the positive offset for the left
  // spray.
  view.left = &spray(root, "spray_left", 4.0f, 12);
  view.right = &spray(root, "spray_right", -4.0f, 13);
  if (control != nullptr) addTrails(root, view, *control);

  // The four power-up bursts loop until stopped; gold, star, artifact and crystal are one-shots
  // that end by themselves.
  boom.abil[0] = &burst(root, "boom_protection", {0.3f, 1.0f, 0.4f}, true, 21);
  boom.abil[1] = &burst(root, "boom_jump", {1.0f, 0.9f, 0.2f}, true, 22);
  boom.abil[2] = &burst(root, "boom_speed", {0.3f, 0.6f, 1.0f}, true, 23);
  boom.abil[3] = &burst(root, "boom_slow_time", {0.8f, 0.5f, 1.0f}, true, 24);
  boom.gold = &burst(root, "boom_gold", {1.0f, 0.8f, 0.2f}, false, 25);
  boom.star = &burst(root, "boom_star", {1.0f, 1.0f, 0.7f}, false, 26);
  boom.artifact = &burst(root, "boom_artifact", {0.8f, 0.4f, 1.0f}, false, 27);
  boom.crystal = &burst(root, "boom_crystal", {0.6f, 0.95f, 1.0f}, false, 28);
  // Made from the base helper directly: unlike a burst it is a cone, pulled down by gravity, and
  // keeps the system's default simulation space.
  ParticleSystem& splash = effect(root, "splash_water", {{0.7f, 0.85f, 1.0f, 0.8f}, 3.5f, 160.0f, 0.5f, 90.0f, true,
                                                          false, EmitterShape::Cone}, 29);
  splash.shapeAngle = 50.0f;
  splash.gravity = {0.0f, -500.0f, 0.0f};
  boom.water = &splash;
  addProtection(root, protection, radius);
}

}  // namespace rb
