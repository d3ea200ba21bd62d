/*
 * Builds the visible parts of the course's hazards: sea mines, rocks, dust, doors and blocks, with
 * colliders for the door and the block. The small helpers set up a renderer, a particle system or
 * a one-off burst, and the public functions then override single settings, so the order of those
 * steps matters. Results come back as references or as structs of pointers, for the hazard's own
 * code to play or change later. The parts belong to the object they were added to, so the pointers
 * hold only while that object lives. Effects stay silent until played, except for the glow of the
 * door's slots.
 */
#include "content/HazardLooks.h"

#include <glm/gtc/quaternion.hpp>
#include <algorithm>
#include <memory>
#include <string>

#include "content/course/Shapes.h"
#include "platform/anim/AnimController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace rb {

namespace {

MeshRenderer& shown(GameObject& object, MeshRef mesh, const glm::vec3& color, const glm::vec3& glow = glm::vec3(0.0f)) {
  Material material;
  material.color = {color, 1.0f};
  material.emission = glow;
  return object.addComponent<MeshRenderer>(std::move(mesh), material);
}

// Each effect gets a child object of its own, so several can hang on one hazard and be placed
// separately. The fixed seed makes its pattern repeat from run to run.
ParticleSystem& effect(GameObject& parent, std::string name, const glm::vec4& color, std::uint32_t seed) {
  GameObject& child = parent.createChild(std::move(name));
  auto& ps = child.addComponent<ParticleSystem>();
  ps.startColor = color;
  ps.playOnAwake = false;
  ps.seed = seed;
  return ps;
}

// A one-off burst: `count` particles thrown out over a tenth of a second.
void burst(ParticleSystem& ps, float speed, float size, float lifetime, int count) {
  ps.looping = false;
  ps.duration = 0.1f;
  // Rate times duration gives the count: for 30 particles, 300 a second over 0.1 s. The cap below
  // is the same number, so a caller wanting more has to raise both.
  ps.emissionRate = static_cast<float>(count) * 10.0f;
  ps.maxParticles = count;
  ps.shape = EmitterShape::Sphere;
  ps.startSpeed = speed;
  ps.startSize = size;
  ps.startLifetime = lifetime;
}

AnimControllerRef slotLightController() {
  auto c = std::make_shared<AnimController>();
  c->name = "door_slot";
  c->defaultState = "lit";
  // The gem grows from nothing to 1.3 times its size in 0.25 s and settles at 1 by 0.4 s. This is
  // the default state and needs no trigger, so enabling the animator is what starts it.
  c->states.push_back({"lit", 0.4f, false, {{"scale", {{0.0f, 0.0f}, {0.25f, 1.3f}, {0.4f, 1.0f}}}}, {}});
  return c;
}

AnimControllerRef doorController(float height) {
  auto c = std::make_shared<AnimController>();
  c->name = "door";
  c->defaultState = "closed";
  c->states.push_back({"closed", 0.0f, false, {}, {}});
  // The slab first creeps up 8 in 0.3 s, then covers the rest by 2.5 s. No transition leads back,
  // so an opened door stays open.
  c->states.push_back({"open", 2.5f, false, {{"position.y", {{0.0f, 0.0f}, {0.3f, 8.0f}, {2.5f, height}}}}, {}});
  c->transitions.push_back({"closed", "open", "open"});
  return c;
}

}  // namespace

// A sea mine's body: a dark iron ball with spikes all round, so it never reads as a ball.
MeshRef spikyMine(float radius) {
  // A copy of the sphere, because the spikes are appended to it below.
  auto mesh = std::make_shared<Mesh>(*shapes::sphere(radius, 8, glm::vec4(0.9f, 0.9f, 0.9f, 1.0f)));
  const MeshRef spike = shapes::cone(radius * 0.28f, radius * 0.65f, 6, glm::vec4(0.75f, 0.75f, 0.78f, 1.0f), radius * 0.8f);
  // Nine spikes, none straight up: addMineLooks puts the lamp there.
  const glm::vec3 axes[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0, -1, 0},
                            {0.7f, 0.7f, 0}, {-0.7f, 0.7f, 0}, {0, 0.7f, 0.7f}, {0, 0.7f, -0.7f}};
  for (const glm::vec3& axis : axes) {
    // The spike is modelled along +Y and turned onto each axis. Straight down is the exact
    // opposite, where any perpendicular axis serves for the half turn; glm picks one.
    const glm::quat turn(glm::vec3(0, 1, 0), glm::normalize(axis));
    // Taken before the spike's vertices are added: its indices count from 0, so with 100 vertices
    // already present its index 2 becomes 102.
    const auto base = static_cast<std::uint32_t>(mesh->positions.size());
    for (const glm::vec3& p : spike->positions) mesh->positions.push_back(turn * p);
    for (const glm::vec3& n : spike->normals) mesh->normals.push_back(turn * n);
    // Colours grow along with positions and normals, since one index addresses the same entry in
    // each array.
    mesh->colors.insert(mesh->colors.end(), spike->colors.begin(), spike->colors.end());
    for (std::uint32_t i : spike->indices) mesh->indices.push_back(base + i);
  }
  return mesh;
}

MineLooks addMineLooks(GameObject& mine, float radius) {
  MineLooks looks{};
  // A mine without a renderer of its own gets no body here, just the lamp and the effects.
  if (auto* body = mine.getComponent<MeshRenderer>()) {
    body->mesh = spikyMine(radius);
    body->material.color = {0.22f, 0.2f, 0.21f, 1.0f};
    body->material.glossiness = 0.6f;
  }
  GameObject& lamp = mine.createChild("lamp");
  // The lamp's centre lies just inside the body: for a radius of 100 it sits at 90 and its top
  // reaches 135, so a bit more than a third of the radius shows above the iron.
  lamp.transform().position = {0.0f, radius * 0.9f, 0.0f};
  looks.lamp = &shown(lamp, shapes::sphere(radius * 0.45f, 6, glm::vec4(1.0f)), {1.0f, 0.15f, 0.1f}, {3.0f, 0.15f, 0.05f});
  looks.lamp->material.unlit = true;
  auto& running = effect(mine, "running", {1.0f, 0.2f, 0.1f, 0.9f}, 31);
  running.startSize = radius * 0.5f;
  running.startSpeed = radius;
  running.startLifetime = 0.4f;
  running.emissionRate = 40.0f;
  running.shape = EmitterShape::Sphere;
  running.additive = true;
  looks.running = &running;
  looks.start1 = &effect(mine, "start_sparks", {1.0f, 0.6f, 0.2f, 1.0f}, 32);
  burst(*looks.start1, radius * 12.0f, radius * 0.4f, 0.4f, 30);
  looks.start1->additive = true;
  looks.start2 = &effect(mine, "start_smoke", {0.5f, 0.5f, 0.5f, 0.7f}, 33);
  burst(*looks.start2, radius * 4.0f, radius * 1.2f, 0.8f, 16);
  // Unlike the other effects of the mine, the explosion has fixed sizes and speeds, so a small
  // mine blows up as large as a big one.
  auto& boom = effect(mine, "boom", {1.0f, 0.55f, 0.15f, 1.0f}, 34);
  burst(boom, 900.0f, 110.0f, 1.0f, 160);
  boom.endColor = {0.3f, 0.3f, 0.3f, 0.0f};
  boom.endSizeFactor = 2.0f;
  boom.additive = true;
  boom.gravity = {0.0f, 100.0f, 0.0f};
  boom.drag = 2.0f;
  // Replaces the cap of 160 that burst() set, so it has to come after that call.
  boom.maxParticles = 200;
  looks.boom = &boom;
  return looks;
}

MeshRenderer& addRockLook(GameObject& rock, float radius, std::uint32_t seed, const CourseLook& look) {
  const glm::vec3 grey = look.color("rock", {0.55f, 0.55f, 0.53f});
  // The seed picks one of four heights, from 0.85 to 1.15 of the radius: seed 6 leaves 2 and gives
  // 1.05. The same seed gives the same rock.
  const float lump = 0.85f + 0.1f * static_cast<float>(seed % 4);
  return shown(rock, shapes::sphere(radius, 5, glm::vec4(1.0f), {1.1f, lump, 1.0f}), grey);
}

ParticleSystem& addDustTrail(GameObject& rock, float radius, std::uint32_t seed) {
  auto& dust = effect(rock, "dust", {0.72f, 0.66f, 0.58f, 0.6f}, seed);
  dust.startSize = radius * 0.9f;
  dust.endSizeFactor = 2.5f;
  dust.startSpeed = radius * 0.5f;
  dust.startLifetime = 1.2f;
  dust.emissionRate = 35.0f;
  dust.shape = EmitterShape::Sphere;
  dust.shapeRadius = radius * 0.6f;
  dust.gravity = {0.0f, 30.0f, 0.0f};
  // The dust stays where it was shed while the rock rolls on; about 42 puffs (35 a second for 1.2
  // s) make up the trail.
  dust.worldSpace = true;
  return dust;
}

ParticleSystem& addImpactDust(GameObject& at, float radius, std::uint32_t seed) {
  auto& wave = effect(at, "wave", {0.7f, 0.64f, 0.56f, 0.8f}, seed);
  // burst() first, as it sets the basic values; the growth, fall and drag below then shape the
  // cloud.
  burst(wave, radius * 6.0f, radius * 0.8f, 1.4f, 50);
  wave.endSizeFactor = 3.0f;
  wave.gravity = {0.0f, -50.0f, 0.0f};
  wave.drag = 1.5f;
  return wave;
}

// Builds a frame with two posts and a slab that rises, the slots on the slab and dust at its foot.
// Entry i of slotFrames, slotLights and slotEffects belongs to the same slot, so the three lists
// must keep one order.
DoorLooks addDoorLooks(GameObject& zone, const PlacedObject& placed, int slots) {
  DoorLooks looks{};
  // Width, height and thickness; an array given here has to hold three numbers. A missing or
  // non-array value gives 500 by 420 by 60.
  const glm::vec3 size = placed.params.contains("door") && placed.params.at("door").is_array()
                             ? glm::vec3(placed.params.at("door")[0].get<float>(), placed.params.at("door")[1].get<float>(),
                                         placed.params.at("door")[2].get<float>())
                             : glm::vec3(500.0f, 420.0f, 60.0f);
  const float ahead = placed.params.value("ahead", 500.0f);
  const glm::vec3 stone{0.42f, 0.40f, 0.38f};
  GameObject& frame = zone.createChild("door_frame");
  // The frame stands ahead of the zone along its -Z, so the ball enters the zone before it reaches
  // the door.
  frame.transform().position = {0.0f, 0.0f, -ahead};
  for (const float side : {1.0f, -1.0f}) {
    GameObject& post = frame.createChild(side > 0 ? "post_left" : "post_right");
    // A post is 120 wide, so its inner face meets the slab's edge: for a width of 500 the centre
    // is at 310 and the face at 250.
    post.transform().position = {side * (size.x * 0.5f + 60.0f), 0.0f, 0.0f};
    shown(post, shapes::box({120.0f, size.y + 80.0f, size.z + 40.0f}, glm::vec4(1.0f), {0.0f, (size.y + 80.0f) * 0.5f, 0.0f}), stone);
    // The collider repeats the mesh's size and centre; change them together, or the ball hits
    // something other than what is seen.
    post.addComponent<BoxCollider>().size = {120.0f, size.y + 80.0f, size.z + 40.0f};
    post.getComponent<BoxCollider>()->center = {0.0f, (size.y + 80.0f) * 0.5f, 0.0f};
  }
  GameObject& slab = frame.createChild("door");
  shown(slab, shapes::box(size, glm::vec4(1.0f), {0.0f, size.y * 0.5f, 0.0f}), {0.50f, 0.46f, 0.40f});
  auto& wall = slab.addComponent<BoxCollider>();
  wall.size = size;
  wall.center = {0.0f, size.y * 0.5f, 0.0f};
  // Kinematic, so the animator moves the slab and hits from the ball don't.
  slab.addComponent<Rigidbody>().setKinematic(true);
  // The slab rises by its height plus 40: a 420 high door goes up 460, leaving its lower edge 40
  // above where its top was.
  looks.door = &slab.addComponent<Animator>(doorController(size.y + 40.0f));
  // The slots: five to a row on the slab's face towards the ball.
  const AnimControllerRef lit = slotLightController();
  const glm::vec3 violet{0.75f, 0.3f, 0.95f};
  for (int i = 0; i < slots; ++i) {
    // Slot 7 gets column 0, the middle, and row 1, at 0.62 of the slab's height. As children of
    // the slab, the slots rise with it.
    const float col = static_cast<float>(i % 5) - 2.0f;
    const float row = static_cast<float>(i / 5);
    GameObject& slot = slab.createChild("slot_" + std::to_string(i));
    slot.transform().position = {col * size.x * 0.17f, size.y * (0.8f - row * 0.18f), size.z * 0.5f + 4.0f};
    looks.slotFrames.push_back(&shown(slot, shapes::box({46.0f, 46.0f, 10.0f}, glm::vec4(1.0f)), {0.22f, 0.2f, 0.2f}));
    GameObject& gem = slot.createChild("gem");
    gem.transform().position = {0.0f, 0.0f, 8.0f};
    gem.transform().scale = glm::vec3(0.0f);
    shown(gem, shapes::sphere(16.0f, 2, glm::vec4(1.0f), {0.8f, 1.4f, 0.8f}), violet, violet * 1.2f);
    auto& light = gem.addComponent<Animator>(lit);
    // Together with the zero scale above this keeps the gem hidden; enabling the animator makes it
    // pop up.
    light.setEnabled(false);
    looks.slotLights.push_back(&light);
    auto& glow = effect(slot, "glow", {violet, 0.8f}, 50 + static_cast<std::uint32_t>(i));
    glow.playOnAwake = true;
    glow.startSize = 14.0f;
    glow.startSpeed = 20.0f;
    glow.startLifetime = 0.6f;
    glow.emissionRate = 6.0f;
    glow.shape = EmitterShape::Sphere;
    glow.shapeRadius = 20.0f;
    glow.gravity = {0.0f, 15.0f, 0.0f};
    glow.additive = true;
    looks.slotEffects.push_back(&glow);
  }
  // This look is handed back and not applied here; the frames start out dark.
  looks.filledSlot.color = {0.62f, 0.52f, 0.30f, 1.0f};
  looks.filledSlot.emission = {0.15f, 0.1f, 0.02f};
  for (const float side : {1.0f, -1.0f}) {
    auto& dust = effect(frame, side > 0 ? "dust_left" : "dust_right", {0.7f, 0.65f, 0.58f, 0.7f}, side > 0 ? 61 : 62);
    // The dust hangs on the frame, not the slab, so it stays near the ground while the door rises.
    dust.gameObject().transform().position = {side * size.x * 0.35f, 20.0f, size.z};
    dust.startSize = 60.0f;
    dust.endSizeFactor = 2.5f;
    dust.startSpeed = 120.0f;
    dust.startLifetime = 1.5f;
    dust.emissionRate = 40.0f;
    dust.shape = EmitterShape::Sphere;
    dust.gravity = {0.0f, 20.0f, 0.0f};
    looks.dust.push_back(&dust);
  }
  return looks;
}

BlockLooks addBlockLooks(GameObject& zone, const PlacedObject& placed) {
  const glm::vec3 size = placed.params.contains("block") && placed.params.at("block").is_array()
                             ? glm::vec3(placed.params.at("block")[0].get<float>(), placed.params.at("block")[1].get<float>(),
                                         placed.params.at("block")[2].get<float>())
                             : glm::vec3(300.0f, 160.0f, 300.0f);
  GameObject& block = zone.createChild("block");
  // The zone's sphere is lifted by its radius off the surface; the block stands on it.
  const auto* sphere = zone.getComponent<SphereCollider>();
  // With a sphere of radius 150 and a placed height of 0, the block goes 150 below the zone's
  // centre; at a height of 200 the offset is 0. Without a sphere the block keeps its placed
  // height.
  const float lift = sphere != nullptr ? std::max(placed.y, sphere->radius) : 0.0f;
  block.transform().position = {0.0f, placed.y - lift, 0.0f};
  shown(block, shapes::box(size, glm::vec4(1.0f), {0.0f, size.y * 0.5f, 0.0f}), {0.48f, 0.45f, 0.42f});
  auto& solid = block.addComponent<BoxCollider>();
  solid.size = size;
  solid.center = {0.0f, size.y * 0.5f, 0.0f};
  block.addComponent<Rigidbody>().setKinematic(true);
  BlockLooks looks{};
  // Dust and sparks belong to the zone, so they don't move along with the block.
  looks.dust = &effect(zone, "dust", {0.7f, 0.65f, 0.58f, 0.7f}, 71);
  looks.dust->startSize = 50.0f;
  looks.dust->startSpeed = 150.0f;
  looks.dust->emissionRate = 50.0f;
  looks.dust->shape = EmitterShape::Sphere;
  looks.dust->shapeRadius = size.x * 0.5f;
  looks.sparks = &effect(zone, "sparks", {1.0f, 0.8f, 0.4f, 1.0f}, 72);
  burst(*looks.sparks, 300.0f, 10.0f, 0.5f, 30);
  looks.sparks->additive = true;
  return looks;
}

}  // namespace rb
