/*
 * Turns a placed object's kind into something to see by hanging meshes, materials and particle
 * systems on its GameObject. addPlacedLook switches on the kind's look and either builds the shape
 * in place or hands over to a helper for the larger ones. Multi-piece looks go through part, which
 * makes a named child, while own puts the mesh on the object itself. Gates and fences are measured
 * from the box size, most pick-ups from the radius. Bursts and some spark systems are created
 * silent, so code that owns the object has to play them.
 */
#include "content/course/PlacedLooks.h"

#include <cmath>
#include <utility>

#include "content/course/LookPart.h"
#include "content/course/PickupSpin.h"
#include "content/course/Shapes.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace rb {

namespace {

// Adds one named child carrying the mesh, with a material made from the colour and alpha. The
// child is returned so that callers can go on to set emission, a tag or a spin on it.
GameObject& part(GameObject& parent, std::string name, MeshRef mesh, const glm::vec3& at, const glm::vec4& color,
                 float alpha = 1.0f) {
  Material material;
  material.color = color;
  material.alpha = alpha;
  return addLookPart(parent, std::move(name), std::move(mesh), at, material);
}

glm::vec4 rgba(const glm::vec3& c) { return {c, 1.0f}; }

// A one-piece look goes on the object itself, so its components hear when it is seen.
void own(GameObject& object, MeshRef mesh, const glm::vec4& color) {
  Material material;
  material.color = color;
  object.addComponent<MeshRenderer>(std::move(mesh), material);
}

// The origin is on the ground midway between the posts. Boxes are centred on their own middle, so
// each post is raised by half its height. The beam is 30 wider than the post spacing to reach
// their outer faces: at width 600 the posts span 285 to 315 on each side and the beam ends at 315.
void gateFrame(GameObject& o, float width, float height, const glm::vec4& postColor, const glm::vec4& beamColor) {
  const float half = width * 0.5f;
  part(o, "post_left", shapes::box({30, height, 30}, postColor), {half, height * 0.5f, 0}, postColor);
  part(o, "post_right", shapes::box({30, height, 30}, postColor), {-half, height * 0.5f, 0}, postColor);
  part(o, "beam", shapes::box({width + 30, 50, 30}, beamColor), {0, height, 0}, beamColor);
}

// The speed, jump and protection power-ups in their colours: blue, yellow, green.
glm::vec3 powerColor(std::string_view power) {
  if (power == "jump") return {1.0f, 0.85f, 0.1f};
  if (power == "protection") return {0.2f, 0.95f, 0.35f};
  // Speed has no test of its own: it shares this blue with any other value that is not jump or
  // protection.
  return {0.2f, 0.55f, 1.0f};
}

// A soft halo of sparks that keeps a pickup readable at race speed ("particle_idle").
void glow(GameObject& object, const glm::vec3& color, float radius, std::uint32_t seed) {
  GameObject& halo = object.createChild("particle_idle");
  auto& ps = halo.addComponent<ParticleSystem>();
  ps.startColor = {color, 0.9f};
  ps.startSize = radius * 0.35f;
  ps.startSpeed = radius * 0.8f;
  ps.startLifetime = 0.8f;
  // At 18 sparks a second living 0.8 seconds each, about 14 are alive at once, whatever the
  // radius. Size, speed and spread scale with the radius instead.
  ps.emissionRate = 18.0f;
  ps.shape = EmitterShape::Sphere;
  ps.shapeRadius = radius * 0.9f;
  ps.gravity = {0.0f, 20.0f, 0.0f};
  ps.additive = true;
  // Simulated in the halo's own space, so the sparks travel with a pickup that is moved instead of
  // trailing behind it.
  ps.worldSpace = false;
  ps.seed = seed;
}

// A one-shot burst (an explosion, a warning flash) that waits for its owner to play it.
ParticleSystem& burst(GameObject& object, std::string name, const glm::vec3& color, float size, float speed,
                      float lifetime, int count, std::uint32_t seed) {
  GameObject& child = object.createChild(std::move(name));
  auto& ps = child.addComponent<ParticleSystem>();
  ps.startColor = {color, 1.0f};
  ps.startSize = size;
  ps.startSpeed = speed;
  ps.startLifetime = lifetime;
  ps.duration = 0.15f;
  // The rate is set so the whole count comes out within the duration, which must therefore be
  // assigned first. For 120 particles over 0.15 seconds that is 800 a second, and maxParticles
  // caps the total alive at the same count.
  ps.emissionRate = static_cast<float>(count) / ps.duration;
  ps.maxParticles = count;
  ps.looping = false;
  ps.playOnAwake = false;
  ps.shape = EmitterShape::Sphere;
  ps.shapeRadius = size;
  ps.additive = true;
  ps.seed = seed;
  return ps;
}

// Sets the glow on a part that already has a MeshRenderer; the pointer is used unchecked, so a
// bare object must not be passed. The base colour is left alone and returned.
glm::vec4 emissive(GameObject& part, const glm::vec3& glow) {
  auto* renderer = part.getComponent<MeshRenderer>();
  renderer->material.emission = glow;
  return renderer->material.color;
}

// The mission's objects, each in colours nothing else on a course wears, readable at speed: a
// black bomb banded in hazard red with a burning fuse; a gate of electric cyan with a shimmering
// portal; a hot-pink energy cell; a laser mine as a red dome with its beams standing up.
void bombLook(GameObject& object, float radius) {
  const glm::vec4 white{1, 1, 1, 1};
  // The solid pieces and the warning beam hang under body, while the sparks and the explosion are
  // children of the object. Switching body off therefore leaves the explosion able to show.
  GameObject& body = object.createChild("body");
  emissive(part(body, "shell", shapes::sphere(radius, 8, white), {0, 0, 0}, {0.08f, 0.08f, 0.09f, 1.0f}), {0, 0, 0});
  // Cylinders start at their base, so the band is lowered to straddle the middle, and its slightly
  // larger radius keeps it outside the shell. With radius 50 it is 52 wide from the axis and runs
  // from 8.5 below the centre to 9 above.
  emissive(part(body, "band", shapes::cylinder(radius * 1.04f, radius * 0.35f, 16, white), {0, -radius * 0.17f, 0},
                {1.0f, 0.12f, 0.08f, 1.0f}),
           {0.9f, 0.05f, 0.02f});
  emissive(part(body, "fuse", shapes::cylinder(radius * 0.12f, radius * 0.5f, 6, white), {0, radius * 0.9f, 0},
                {0.9f, 0.85f, 0.7f, 1.0f}),
           {0.3f, 0.25f, 0.1f});
  // The warning beam over it: seen from far down the course.
  GameObject& beam = body.createChild("warning_beam");
  Material light;
  light.color = {1.0f, 0.15f, 0.05f, 1.0f};
  light.alpha = 0.35f;
  light.unlit = true;
  beam.addComponent<MeshRenderer>(shapes::cylinder(radius * 0.25f, 400.0f, 8, white), light);
  GameObject& sparks = object.createChild("particle_idle");
  // The fuse starts at 0.9 of the radius and is 0.5 long, so its tip, where the sparks belong, is
  // at 1.4.
  sparks.transform().position = {0, radius * 1.4f, 0};
  auto& ps = sparks.addComponent<ParticleSystem>();
  ps.startColor = {1.0f, 0.75f, 0.2f, 1.0f};
  ps.startSize = radius * 0.3f;
  ps.startSpeed = radius * 1.5f;
  ps.startLifetime = 0.35f;
  ps.emissionRate = 40.0f;
  ps.shapeAngle = 40.0f;
  ps.additive = true;
  ps.playOnAwake = false;
  ps.seed = 11;
  burst(object, "explosion", {1.0f, 0.55f, 0.15f}, radius * 1.2f, radius * 12.0f, 0.6f, 120, 12);
}

void teleportLook(GameObject& object, const glm::vec3& size) {
  const glm::vec3 cyan{0.1f, 0.95f, 1.0f};
  const glm::vec4 frame{cyan, 1.0f};
  const float half = size.x * 0.5f;
  // Both posts differ only in name and side, so they share one loop. The posts are 24 thick, and
  // the beam below is 24 wider than the spacing so that it ends flush with their outer faces.
  for (auto [name, x] : {std::pair{"post_left", half}, std::pair{"post_right", -half}})
    emissive(part(object, name, shapes::box({24, size.y, 24}, frame), {x, size.y * 0.5f, 0}, frame), cyan * 0.9f);
  emissive(part(object, "beam", shapes::box({size.x + 24, 24, 24}, frame), {0, size.y, 0}, frame), cyan * 0.9f);
  GameObject& portal = object.createChild("portal");
  portal.transform().position = {0, size.y * 0.5f, 0};
  Material glass;
  glass.color = {0.35f, 0.8f, 1.0f, 1.0f};
  glass.alpha = 0.35f;
  glass.unlit = true;
  // A pane only 4 deep, centred on a child raised to half the gate's height, so it fills the
  // opening from the ground to the beam.
  portal.addComponent<MeshRenderer>(shapes::box({size.x, size.y, 4}, {1, 1, 1, 1}), glass);
  GameObject& shimmer = object.createChild("particle_idle");
  shimmer.transform().position = {0, size.y * 0.5f, 0};
  auto& ps = shimmer.addComponent<ParticleSystem>();
  ps.startColor = {cyan, 0.9f};
  ps.startSize = 14.0f;
  ps.startSpeed = 40.0f;
  ps.startLifetime = 0.9f;
  ps.emissionRate = 40.0f;
  ps.shape = EmitterShape::Sphere;
  ps.shapeRadius = size.x * 0.45f;
  ps.additive = true;
  ps.worldSpace = false;
  ps.playOnAwake = false;
  ps.seed = 21;
}

void energyLook(GameObject& object, float radius) {
  const glm::vec3 pink{1.0f, 0.2f, 0.7f};
  // A sphere of two rings has just four sides around its equator, so it comes out as an
  // eight-faced gem rather than a ball. The squash stretches it upwards: radius 25 gives a
  // half-width of 18 and a half-height of 48.
  GameObject& cell = part(object, "cell", shapes::sphere(radius * 1.2f, 2, {1, 1, 1, 1}, {0.6f, 1.6f, 0.6f}), {0, 0, 0},
                          {pink, 1.0f});
  emissive(cell, pink * 0.8f);
  glow(object, pink, radius, 31);
  // The spin sits on the cell, not on the object, so the halo and the object's own transform do
  // not turn with it.
  cell.addComponent<PickupSpin>().degreesPerSecond = 200.0f;
}

// Unlike the other mission looks this one takes no size or radius: its dimensions are fixed here,
// and only the range disc is meant to be scaled afterwards.
void laserMineLook(GameObject& object) {
  const glm::vec4 white{1, 1, 1, 1};
  const glm::vec3 red{1.0f, 0.1f, 0.1f};
  GameObject& body = object.createChild("body");
  part(body, "base", shapes::cylinder(26, 8, 12, white), {0, 0, 0}, {0.15f, 0.15f, 0.17f, 1.0f});
  emissive(part(body, "dome", shapes::sphere(14, 6, white, {1.0f, 0.6f, 1.0f}), {0, 8, 0}, {red, 1.0f}), red * 0.9f);
  Material laser;
  laser.color = {red, 1.0f};
  laser.alpha = 0.8f;
  laser.unlit = true;
  for (int i = 0; i < 4; ++i) {
    // Steps of a quarter turn put the beams at (18, 0), (0, 18), (-18, 0) and (0, -18) on the
    // ground plane. At 18 from the axis they stand outside the dome's radius of 14 and inside the
    // base's 26.
    const float a = static_cast<float>(i) * 1.5707963f;
    GameObject& beam = body.createChild("laser_" + std::to_string(i));
    beam.transform().position = {std::cos(a) * 18.0f, 6.0f, std::sin(a) * 18.0f};
    beam.addComponent<MeshRenderer>(shapes::cylinder(1.5f, 160.0f, 4, white), laser);
  }
  // The arming zone on the ground, a faint red disc: the mine sizes it to its drawn radius.
  GameObject& range = object.createChild("range");
  range.transform().position = {0, 2.0f, 0};
  Material zone;
  zone.color = {red, 1.0f};
  zone.alpha = 0.3f;
  zone.unlit = true;
  // Built with radius 1, so a horizontal scale of 300 gives a disc of radius 300. The height is
  // squashed to 0.01 rather than 0 because sphere divides its normals by the squash.
  range.addComponent<MeshRenderer>(shapes::sphere(1.0f, 12, white, {1.0f, 0.01f, 1.0f}), zone);
  burst(object, "warning", red, 10.0f, 60.0f, 0.5f, 40, 41);
  burst(object, "explosion", {1.0f, 0.6f, 0.25f}, 30.0f, 500.0f, 0.5f, 160, 42);
}

}  // namespace

// Reads the placed parameters only for power-ups and the kind's shape only for crates; otherwise
// the look, size and radius decide everything. It adds to the object without removing anything, so
// calling it twice would double the parts.
void addPlacedLook(GameObject& object, const KindSpec& kind, const PlacedObject& placed, const glm::vec3& size,
                   float radius, const CourseLook& look) {
  const glm::vec4 white{1, 1, 1, 1};
  switch (kind.look) {
    case KindLook::None:
      break;
    case KindLook::StartGate: {
      const glm::vec4 post = rgba(look.color("gate", {0.20f, 0.22f, 0.28f}));
      // Only the width comes from the size; the height is fixed at 380 because the lights below
      // are hung at a fixed 335.
      gateFrame(object, size.x, 380.0f, post, post);
      // The countdown lights, left to right as the player sees them; dark until lit. They hang
      // under the beam on the side the ball waits on, where the countdown view sees them.
      for (int i = 1; i <= 3; ++i) {
        // The factor 2 - i places light_1 at x = 70, light_2 at 0 and light_3 at -70.
        GameObject& light = part(object, "light_" + std::to_string(i), shapes::sphere(22, 6, white),
                                 {static_cast<float>(2 - i) * 70.0f, 335.0f, 20.0f}, {0.25f, 0.05f, 0.05f, 1.0f});
        light.setTag("startLight");
      }
      break;
    }
    case KindLook::FinishArch:
      gateFrame(object, size.x, size.y, rgba(look.color("gate", {0.20f, 0.22f, 0.28f})), white);
      // Eight dark tiles, each half as tall as the beam, alternate between its lower and upper
      // half, and the white beam shows through as the other squares. For a width of 800 the
      // centres run from -350 to 350 in steps of 100. Their depth of 32 against the beam's 30 lets
      // them stand out by 1 on both faces, so the surfaces do not fight.
      for (int i = 0; i < 8; ++i)
        part(object, "check_" + std::to_string(i), shapes::box({size.x / 8.0f, 25, 32}, white),
             {(static_cast<float>(i) - 3.5f) * size.x / 8.0f, size.y + (i % 2 ? 12.5f : -12.5f), 0},
             {0.05f, 0.05f, 0.05f, 1.0f});
      break;
    case KindLook::Water: {
      const glm::vec4 water{look.color("water", {0.20f, 0.45f, 0.80f}), 1.0f};
      // The slab is 4 thick and centred at 3, so it covers heights 1 to 5 and stays just clear of
      // the ground plane. The height in size is not used.
      part(object, "surface", shapes::box({size.x, 4, size.z}, water), {0, 3, 0}, water, 0.6f);
      break;
    }
    case KindLook::Fence: {
      const glm::vec4 wood = rgba(look.color("wood", {0.55f, 0.36f, 0.20f}));
      // One post per full 100 units plus a closing one, then spread evenly: 450 wide gives 5 posts
      // 112.5 apart. The minimum of two keeps a short fence closed at both ends and the division
      // by posts - 1 away from zero.
      const int posts = std::max(2, static_cast<int>(size.x / 100.0f) + 1);
      for (int i = 0; i < posts; ++i) {
        const float x = (static_cast<float>(i) / static_cast<float>(posts - 1) - 0.5f) * size.x;
        part(object, "post_" + std::to_string(i), shapes::box({12, size.y, 12}, wood), {x, size.y * 0.5f, 0}, wood);
      }
      for (int r = 0; r < 2; ++r)
        part(object, "rail_" + std::to_string(r), shapes::box({size.x, 10, 6}, wood),
             {0, size.y * (0.4f + 0.45f * static_cast<float>(r)), 0}, wood);
      break;
    }
    case KindLook::Tree: {
      const glm::vec4 trunk = rgba(look.color("trunk", {0.42f, 0.29f, 0.18f}));
      const glm::vec4 leaves = rgba(look.color("foliage", {0.18f, 0.42f, 0.20f}));
      part(object, "trunk", shapes::cylinder(size.x * 0.5f, size.y * 0.35f, 8, trunk), {0, 0, 0}, trunk);
      // The crown starts at a quarter of the height and its tip lands exactly at the full height.
      // The trunk reaches 0.35, so the two overlap: a tree 400 tall has its trunk up to 140 and
      // its crown from 100 to 400.
      part(object, "crown", shapes::cone(size.x * 3.0f, size.y * 0.75f, 10, leaves, size.y * 0.25f), {0, 0, 0}, leaves);
      break;
    }
    case KindLook::Boulder: {
      const glm::vec4 rock = rgba(look.color("rock", {0.55f, 0.55f, 0.53f}));
      own(object, shapes::sphere(radius, 6, rock, {1.1f, 0.85f, 1.0f}), rock);
      break;
    }
    case KindLook::Gold: {
      const glm::vec4 gold{1.0f, 0.80f, 0.15f, 1.0f};
      // A thick lens facing down the track: spinning, it flashes from a disc to an edge and back.
      GameObject& coin = part(object, "coin", shapes::sphere(radius, 10, white, {1.0f, 1.0f, 0.3f}), {0, 0, 0}, gold);
      coin.getComponent<MeshRenderer>()->material.emission = {0.35f, 0.25f, 0.0f};
      coin.getComponent<MeshRenderer>()->material.glossiness = 0.9f;
      coin.addComponent<PickupSpin>().degreesPerSecond = 240.0f;
      break;
    }
    case KindLook::Star: {
      const glm::vec4 star{1.0f, 0.95f, 0.4f, 1.0f};
      // Two rings again give a four-cornered diamond, here flattened along z so that it nearly
      // vanishes edge-on as it spins.
      GameObject& body = part(object, "star", shapes::sphere(radius, 2, white, {1.0f, 1.0f, 0.35f}), {0, 0, 0}, star);
      body.getComponent<MeshRenderer>()->material.emission = {0.6f, 0.55f, 0.2f};
      glow(object, glm::vec3(star), radius, 1);
      body.addComponent<PickupSpin>().degreesPerSecond = 150.0f;
      break;
    }
    case KindLook::PowerUp: {
      const glm::vec3 color = powerColor(placed.params.value("power", "speed"));
      GameObject& orb = part(object, "orb", shapes::sphere(radius, 8, white), {0, 0, 0}, {color, 1.0f});
      orb.getComponent<MeshRenderer>()->material.emission = color * 0.7f;
      glow(object, color, radius, 2);
      // The beam is on unless the course file turns highlight off for this object.
      if (placed.params.value("highlight", true)) {
        // The beam over the power-up that the magnet sinks away once the ball is drawn in.
        GameObject& beam = object.createChild("highlight");
        Material light;
        light.color = {color, 1.0f};
        light.alpha = 0.45f;
        light.unlit = true;
        beam.addComponent<MeshRenderer>(shapes::cylinder(radius * 0.5f, 500.0f, 10, white), light);
      }
      break;
    }
    case KindLook::Artifact: {
      const glm::vec3 violet{0.75f, 0.3f, 0.95f};
      // Kept small enough to fit inside the bubble that follows: at radius 40 the gem's
      // half-height is 0.6 x 1.5 x 40 = 36. The bubble's low alpha lets it show through.
      GameObject& gem = part(object, "gem", shapes::sphere(radius * 0.6f, 2, white, {0.8f, 1.5f, 0.8f}), {0, 0, 0},
                             {violet, 1.0f});
      gem.getComponent<MeshRenderer>()->material.emission = violet * 0.8f;
      part(object, "sphere", shapes::sphere(radius, 8, white), {0, 0, 0}, {1.0f, 0.85f, 1.0f, 1.0f}, 0.3f);
      glow(object, violet, radius, 3);
      gem.addComponent<PickupSpin>().degreesPerSecond = 90.0f;
      break;
    }
    case KindLook::Crystal: {
      const glm::vec3 ice{0.55f, 0.95f, 1.0f};
      GameObject& gem = part(object, "crystal", shapes::sphere(radius, 2, white, {0.6f, 1.8f, 0.6f}), {0, 0, 0},
                             {ice, 1.0f}, 0.85f);
      gem.getComponent<MeshRenderer>()->material.emission = ice * 0.6f;
      glow(object, ice, radius, 4);
      gem.addComponent<PickupSpin>().degreesPerSecond = 120.0f;
      break;
    }
    case KindLook::Mine:
      own(object, shapes::sphere(radius, 6, white), {0.85f, 0.1f, 0.1f, 1.0f});
      break;
    case KindLook::Bomb:
      bombLook(object, radius);
      break;
    case KindLook::TeleportGate:
      teleportLook(object, size);
      break;
    case KindLook::Energy:
      energyLook(object, radius);
      break;
    case KindLook::LaserMine:
      laserMineLook(object);
      break;
    case KindLook::Crate: {
      const glm::vec4 wood = rgba(look.color("wood", {0.55f, 0.36f, 0.20f}));
      // A crate used as a pick-up is a cube of 1.4 radii centred on the object; as an obstacle it
      // takes the box size and stands on the object's origin. The lift goes into the mesh because
      // the renderer sits on the object itself, whose transform must not be shifted: a height of
      // 80 is raised by 40.
      const glm::vec3 box = kind.shape == KindShape::TriggerSphere ? glm::vec3(radius * 1.4f) : size;
      own(object, shapes::box(box, wood, {0, kind.shape == KindShape::TriggerSphere ? 0.0f : box.y * 0.5f, 0}), wood);
      break;
    }
  }
}

}  // namespace rb
