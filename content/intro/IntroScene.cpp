/*
 * Builds the whole intro scene in code and wires it to Anim_Intro_Control, which holds pointers to
 * the cameras, boulder, blast, rocks and pages it directs. Terrain vertices, trees, stones, house
 * and many camera points take their height from the same groundHeight formula, so a change to it
 * moves them together. buildIntroScene creates the controller and the loader first, because the
 * builders after it fill in their fields. Random placement uses fixed seeds and a fixed order of
 * draws, so an extra draw in a loop rearranges what follows it.
 */
#include "content/intro/IntroScene.h"
#include "content/scenery/PineTree.h"
// The valley: a heightfield between two mountain ridges, a house on the meadow, trees and
// stones (static, batched at start), a boulder on a ledge of the left slope that breaks loose
// in shot 13 with the loose rocks around it falling in shot 14. Eighteen virtual cameras, one
// per shot, are moved with their look-at points by the intro animation's states ("0" .. "17"),
// each state as long as its shot lasts at the shot's speed.
#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <random>
#include <string>
#include <vector>

#include "audio/SceneSounds.h"
#include "content/scenery/SkyTimes.h"
#include "content/ui/Widgets.h"
#include "intro/Anim_Intro_Control.h"
#include "menu/LoadManager.h"
#include "effects/SkinAnimOptimize.h"
#include "intro/SkyFogIntro.h"
#include "effects/StaticCombine.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "race/hazards/level_08_rock_fall.h"
#include "platform/render/Bloom.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorCorrection.h"
#include "platform/render/Geometry.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/rig/CameraBlender.h"
#include "platform/rig/VirtualCamera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "store/RecordStoreScene.h"

namespace rb {

namespace intro {

namespace {


glm::vec4 rgb(float r, float g, float b) { return {r, g, b, 1.0f}; }

// An S-shaped ramp from 0 at edge0 to 1 at edge1, flat at both ends. The edges must differ, as
// their distance is the divisor. Example: smooth(400, 3300, 1850) has t = 0.5 and returns 0.5.
float smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// The valley's centre line winds along z; the floor falls gently towards -z.
float centreX(float z) { return 700.0f * std::sin(z / 3000.0f); }

// The radius is not where the peak ends but where its bell shape has dropped to about 37 percent
// of the height.
struct Peak {
  float x, z, height, radius;
};
constexpr std::array<Peak, 5> kPeaks = {{
    {-3600.0f, 1500.0f, 1700.0f, 1500.0f},
    {3900.0f, -1500.0f, 1900.0f, 1600.0f},
    {-2900.0f, -4300.0f, 1500.0f, 1300.0f},
    {3100.0f, 3900.0f, 1500.0f, 1300.0f},
    {-300.0f, -8200.0f, 2600.0f, 2200.0f},  // closes the valley far down
}};

}  // namespace

float groundHeight(float x, float z) {
  const float d = std::abs(x - centreX(z));
  // The valley floor is free of ridge up to 400 from the centre line, and the full 3000 is reached
  // at 3300. Halfway, at 1850, the power of 1.3 lowers the half to 0.41, so the ridge adds about
  // 1218.
  const float ridge = 3000.0f * std::pow(smooth(400.0f, 3300.0f, d), 1.3f);
  // The three weights add up to 1, so the noise stays between -1 and 1 and the factor below is its
  // true limit: 40 units near the centre line, 360 high on the slopes.
  const float noise = 0.5f * std::sin(x * 0.0011f + 1.3f) * std::cos(z * 0.0013f) +
                      0.3f * std::sin(x * 0.0027f + z * 0.0019f) + 0.2f * std::sin(z * 0.0051f - x * 0.0043f);
  float h = 0.06f * z + ridge + noise * (40.0f + 320.0f * smooth(300.0f, 3000.0f, d));
  for (const Peak& p : kPeaks) {
    // Each peak adds to the height at every point, fading with distance. One radius away from the
    // first peak it still adds about 625 of its 1700.
    const float r = glm::length(glm::vec2(x - p.x, z - p.z)) / p.radius;
    h += p.height * std::exp(-r * r);
  }
  return h;
}

// The one source for the boulder's place: tree clearing, camera paths and the boulder itself all
// ask here. The centre lies 100 above the ground while the radius is 140, so the rock sits 40 deep
// in its ledge.
glm::vec3 boulderPosition() {
  const float z = -1200.0f;
  const float x = centreX(z) - 1500.0f;
  return {x, groundHeight(x, z) + 100.0f, z};
}

}  // namespace intro

namespace {

// The intro's pines stand a little taller than the race courses'.
constexpr float kIntroPine = 1.13f;

using intro::groundHeight;
using intro::rgb;

// A square of 18000 units in 120 cells gives cells of 150 units. Bumps of groundHeight narrower
// than that are cut off by the mesh, while objects are placed on the exact formula.
constexpr float kTerrainHalf = 9000.0f;
constexpr int kTerrainCells = 120;
constexpr float kBoulderRadius = 140.0f;

// A negative value for above sinks the point below the surface.
glm::vec3 onGround(float x, float z, float above = 0.0f) { return {x, groundHeight(x, z) + above, z}; }

// Trees, cameras and the house share this point, so moving it carries the clearing and the house
// shots along.
glm::vec3 housePosition() {
  const float z = 800.0f;
  return onGround(intro::centreX(z) + 520.0f, z);
}

MeshRef terrainMesh() {
  auto m = std::make_shared<Mesh>();
  const int n = kTerrainCells + 1;
  const float step = 2.0f * kTerrainHalf / static_cast<float>(kTerrainCells);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const float x = -kTerrainHalf + static_cast<float>(j) * step;
      // Rows run from +z to -z. The triangle order below relies on this to face upwards.
      const float z = kTerrainHalf - static_cast<float>(i) * step;
      m->positions.emplace_back(x, groundHeight(x, z), z);
    }
  for (int i = 0; i + 1 < n; ++i)
    for (int j = 0; j + 1 < n; ++j) {
      // A cell's corner a and the corner b in the next row make two triangles. The first cell,
      // with 121 points to a row, gives 0, 1, 121 and 1, 122, 121, both counter-clockwise seen
      // from above.
      const auto a = static_cast<std::uint32_t>(i * n + j);
      const auto b = a + static_cast<std::uint32_t>(n);
      m->indices.insert(m->indices.end(), {a, a + 1, b, a + 1, b + 1, b});
    }
  // Has to run before the colouring, which reads the normals to find steep ground.
  geometry::computeNormals(*m);
  std::mt19937 random(11);
  std::uniform_real_distribution<float> jitter(-1.0f, 1.0f);
  for (std::size_t k = 0; k < m->positions.size(); ++k) {
    const glm::vec3 p = m->positions[k];
    // 0 on flat ground and 1 on a vertical face. The rock colour starts at 0.18, a slope of about
    // 35 degrees, and is complete at 0.34, about 49 degrees.
    const float steep = 1.0f - m->normals[k].y;
    const float v = 0.05f * jitter(random);
    glm::vec4 c = rgb(0.36f + v, 0.56f + v * 1.4f, 0.22f + v);  // meadow
    c = glm::mix(c, rgb(0.28f + v, 0.42f + v, 0.2f + v), intro::smooth(300.0f, 900.0f, p.y));  // upper pasture
    // The mixes are layered, each covering the ones before: rock over pasture, then snow over
    // rock.
    c = glm::mix(c, rgb(0.5f + v, 0.48f + v, 0.46f + v), intro::smooth(0.18f, 0.34f, steep));  // rock faces
    // The jitter moves the snow line by up to 200 units per vertex, which frays its edge. The
    // second factor takes the snow off steep faces, entirely from a steepness of 0.6.
    const float snow = intro::smooth(1500.0f, 1900.0f, p.y + 200.0f * jitter(random)) * (1.0f - intro::smooth(0.45f, 0.6f, steep));
    c = glm::mix(c, rgb(0.94f, 0.95f, 0.98f), snow);
    m->colors.push_back(c);
  }
  return m;
}

// Adds a piece and marks it static for merging, so it must not be used for anything that moves.
// Position and yaw are relative to the parent.
MeshRenderer& addStatic(GameObject& parent, const std::string& name, MeshRef mesh, const Material& material,
                        const glm::vec3& position, float yawDegrees = 0.0f, glm::vec3 scale = glm::vec3(1.0f)) {
  GameObject& object = parent.createChild(name);
  object.transform().position = position;
  object.transform().rotation = glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0));
  object.transform().scale = scale;
  auto& renderer = object.addComponent<MeshRenderer>(std::move(mesh), material);
  renderer.isStatic = true;
  return renderer;
}

// Trees and stones as separate pieces, merged by StaticCombine when the scene starts.
void buildScenery(GameObject& landscape) {
  Material ground;
  ground.texture = "grass";
  ground.textureScale = 6.0f;
  ground.glossiness = 0.05f;
  addStatic(landscape, "Terrain", terrainMesh(), ground, glm::vec3(0.0f));

  Material leaves;
  leaves.texture = "leaves";
  leaves.textureScale = 4.0f;
  leaves.glossiness = 0.05f;
  // All trees share these three meshes, with scales of 1.13, about 1.47 and about 0.9; only the
  // tint, place and turn differ from tree to tree.
  const std::array<MeshRef, 3> trees = {std::make_shared<Mesh>(pineTreeMesh(kIntroPine, 0.0f)),
                                        std::make_shared<Mesh>(pineTreeMesh(kIntroPine * 1.3f, 0.04f)),
                                        std::make_shared<Mesh>(pineTreeMesh(kIntroPine * 0.8f, -0.03f))};
  std::mt19937 random(5);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const glm::vec3 house = housePosition();
  int planted = 0;
  // Rejected spots use up an attempt. The limit of 4000 ends the loop even if the rules below
  // leave no room for 520 trees.
  for (int attempt = 0; attempt < 4000 && planted < 520; ++attempt) {
    const float z = -6500.0f + unit(random) * 12000.0f;
    const float side = unit(random) < 0.5f ? -1.0f : 1.0f;
    // Trees stand 220 to 3420 from the centre line. The power of 1.4 draws them towards the
    // valley: a draw of 0.5 gives 0.38 and so a distance of about 1433.
    const float x = intro::centreX(z) + side * (220.0f + std::pow(unit(random), 1.4f) * 3200.0f);
    // The height limit is drawn anew for each attempt, between 1250 and 1450, so the forest thins
    // out instead of ending on a line.
    const float y = groundHeight(x, z);
    // Forests on the lower slopes, none on the meadow by the house or in the boulder's path.
    if (y > 1250.0f + 200.0f * unit(random)) continue;
    if (glm::length(glm::vec2(x - house.x, z - house.z)) < 700.0f) continue;
    const glm::vec3 ledge = intro::boulderPosition();  // a bare scree slope round the boulder and its cameras
    // With the ledge at z = -1200 this keeps z from -1650 to -100 bare, on the left side of the
    // valley only and within 1400 of the ledge in x.
    if (z > ledge.z - 450.0f && z < ledge.z + 1100.0f && x < intro::centreX(z) && std::abs(x - ledge.x) < 1400.0f) continue;
    const float tint = 0.85f + 0.3f * unit(random);
    // A copy for each tree, so that its tint of 0.85 to 1.15 leaves the shared leaves material
    // alone.
    Material tinted = leaves;
    tinted.color = glm::vec4(tint, tint, tint, 1.0f);
    // Sunk by 5 units, so that the trunk's downhill side does not hang in the air on a slope. The
    // running number picks the three meshes in turn.
    addStatic(landscape, "Tree" + std::to_string(planted), trees[static_cast<std::size_t>(planted) % 3], tinted,
              glm::vec3(x, y - 5.0f, z), unit(random) * 360.0f);
    ++planted;
  }

  Material stone;
  stone.texture = "rock";
  stone.textureScale = 3.0f;
  stone.glossiness = 0.15f;
  for (int k = 0; k < 80; ++k) {
    const float z = -6000.0f + unit(random) * 11000.0f;
    const float x = intro::centreX(z) + (unit(random) * 2.0f - 1.0f) * 3000.0f;
    // The product of two draws favours small stones: sizes reach from 20 to 90 but average about
    // 37.
    const float size = 20.0f + 70.0f * unit(random) * unit(random);
    const float g = 0.45f + 0.15f * unit(random);
    addStatic(landscape, "Stone" + std::to_string(k), geometry::rock(size, static_cast<std::uint32_t>(k), rgb(g, g * 0.97f, g * 0.93f)),
              stone, onGround(x, z, size * 0.2f), unit(random) * 360.0f);
  }
}

// The house on the meadow: walls, roof, chimney, door and windows that glow as the light goes.
void buildHouse(GameObject& landscape, Anim_Intro_Control& control) {
  GameObject& house = landscape.createChild("House");
  const glm::vec3 base = housePosition();
  // The pieces below use coordinates local to the house, with y = 0 at the ground of its centre
  // point.
  house.transform().position = base;
  house.transform().rotation = glm::angleAxis(glm::radians(-25.0f), glm::vec3(0, 1, 0));
  Material walls;
  walls.color = rgb(0.92f, 0.87f, 0.76f);
  walls.glossiness = 0.1f;
  Material wood;
  wood.texture = "bark";
  wood.color = rgb(0.55f, 0.38f, 0.25f);
  Material roof;
  roof.color = rgb(0.62f, 0.2f, 0.14f);
  roof.glossiness = 0.3f;
  Material glass;
  glass.color = rgb(0.95f, 0.8f, 0.45f);
  glass.emission = glm::vec3(0.9f, 0.62f, 0.28f);
  // Half of the plinth lies below ground level, which hides the gap where the meadow falls away.
  // Its top is at 20.
  addStatic(house, "Plinth", geometry::box({330.0f, 40.0f, 250.0f}, rgb(0.5f, 0.48f, 0.45f)), walls, {0.0f, 0.0f, 0.0f});
  // Centred at 105 and 170 high, the walls reach from the plinth's top at 20 up to 190, where the
  // beam covers the joint with the roof.
  addStatic(house, "Walls", geometry::box({300.0f, 170.0f, 220.0f}), walls, {0.0f, 105.0f, 0.0f});
  addStatic(house, "Beam", geometry::box({310.0f, 14.0f, 230.0f}), wood, {0.0f, 190.0f, 0.0f});
  // Four segments turn the cone into a pyramid. Its base at 196 lies just inside the beam, which
  // ends at 197.
  addStatic(house, "Roof", geometry::cone(235.0f, 150.0f, 4), roof, {0.0f, 196.0f, 0.0f}, 45.0f, {1.0f, 1.0f, 0.8f});
  addStatic(house, "Chimney", geometry::box({34.0f, 120.0f, 34.0f}, rgb(0.55f, 0.5f, 0.48f)), walls, {80.0f, 270.0f, -40.0f});
  addStatic(house, "Door", geometry::box({56.0f, 100.0f, 6.0f}), wood, {-60.0f, 70.0f, 111.0f});
  // The wall's face is at z = 110. Panes 6 thick centred on 111 stand 4 out of it, which avoids
  // two surfaces in one plane; the side windows do the same at x = 151 on a face at 150.
  for (float x : {30.0f, 100.0f})
    addStatic(house, "Window" + std::to_string(static_cast<int>(x)), geometry::box({44.0f, 44.0f, 6.0f}), glass, {x, 115.0f, 111.0f});
  for (float z : {-50.0f, 50.0f})
    addStatic(house, "SideWindow" + std::to_string(static_cast<int>(z)), geometry::box({6.0f, 44.0f, 44.0f}), glass, {151.0f, 115.0f, z});
  // A fence in front of the house.
  for (int k = 0; k < 9; ++k)
    addStatic(house, "Post" + std::to_string(k), geometry::box({8.0f, 50.0f, 8.0f}), wood, {-240.0f + 60.0f * static_cast<float>(k), 25.0f, 250.0f});
  // The nine posts stand from x = -240 to 240, and the rail of 490 runs 5 past the centres of the
  // outer ones.
  addStatic(house, "Rail", geometry::box({490.0f, 6.0f, 4.0f}), wood, {0.0f, 40.0f, 250.0f});

  // The shadow the house casts on the meadow once the sun comes round (shot 8).
  GameObject& shadow = house.createChild("Shadow");
  // A painted shadow: a dark, half-transparent quad turned flat and held 3 units above the house's
  // ground level so that it does not flicker against the surface.
  shadow.transform().position = {110.0f, 3.0f, -150.0f};
  shadow.transform().rotation = glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0));
  Material dark;
  dark.color = {0.05f, 0.06f, 0.08f, 1.0f};
  dark.alpha = 0.4f;
  dark.unlit = true;
  auto& shade = shadow.addComponent<MeshRenderer>(geometry::quad({420.0f, 330.0f}), dark);
  shade.castShadows = false;
  shade.receiveShadows = false;
  // Hidden from the start; the control holds the renderer to switch it on.
  shade.setEnabled(false);
  control.house_shadow = &shade;

  // A flag on the roof that waves only while someone looks at it.
  GameObject& flag = house.createChild("Flag");
  flag.transform().position = {-90.0f, 250.0f, 0.0f};
  auto wave = std::make_shared<AnimController>();
  wave->name = "flag";
  wave->defaultState = "wave";
  // The first and last keys are both -20, so the loop of two seconds closes without a jump.
  wave->states.push_back(AnimState{"wave", 2.0f, true, {{"rotation.y", {{0.0f, -20.0f}, {1.0f, 25.0f}, {2.0f, -20.0f}}}}, {}});
  flag.addComponent<Animator>(wave);
  Material cloth;
  cloth.color = rgb(0.15f, 0.35f, 0.8f);
  auto cloth_mesh = std::make_shared<Mesh>();
  // Pole and cloth become one mesh because the renderer takes a single one. The pole stands on the
  // origin and the cloth starts 3 to its side, so the swing about y turns round the pole.
  geometry::append(*cloth_mesh, *geometry::box({50.0f, 30.0f, 2.0f}), glm::translate(glm::mat4(1.0f), {28.0f, 50.0f, 0.0f}));
  geometry::append(*cloth_mesh, *geometry::cylinder(2.0f, 70.0f, 5, rgb(0.3f, 0.3f, 0.3f)), glm::mat4(1.0f));
  // Added directly and not through addStatic, since a merged flag could no longer turn.
  flag.addComponent<MeshRenderer>(std::move(cloth_mesh), cloth);
  flag.addComponent<SkinAnimOptimize>();
}

// Keys are absolute positions, so the start must be the place where the boulder object stands.
AnimControllerRef boulderController(const glm::vec3& start) {
  auto controller = std::make_shared<AnimController>();
  controller->name = "bone_rock";
  controller->defaultState = "idle";
  controller->states.push_back(AnimState{"idle", 0.0f, false, {}, {}});
  // It rocks on its ledge, tips over and rolls down to the valley floor.
  AnimState go{"anim_bone_rock_go", 3.6f, false, {}, {}};
  AnimTrack x{"position.x", {}}, y{"position.y", {}}, z{"position.z", {}}, roll{"rotation.z", {}};
  // The three tables are read with the same index and must stay equally long: the time, the
  // distance travelled along x, and the lift above the resting height.
  const float times[] = {0.0f, 0.3f, 0.7f, 1.3f, 2.0f, 2.8f, 3.6f};
  const float along[] = {0.0f, 15.0f, 90.0f, 380.0f, 820.0f, 1200.0f, 1380.0f};
  const float hop[] = {0.0f, 12.0f, 30.0f, 60.0f, 40.0f, 15.0f, 0.0f};
  for (std::size_t k = 0; k < std::size(times); ++k) {
    const float px = start.x + along[k];
    // The path drifts by 15 percent towards -z: after the full 1380 along x it is 207 further down
    // the valley.
    const float pz = start.z - along[k] * 0.15f;
    x.keys.push_back({times[k], px});
    z.keys.push_back({times[k], pz});
    // The first key keeps the boulder's own height so that it does not jump at the start. Later
    // keys follow the ground plus 98, seven tenths of the radius, plus the hop.
    y.keys.push_back({times[k], k == 0 ? start.y : groundHeight(px, pz) + kBoulderRadius * 0.7f + hop[k]});
    // Distance over radius is the rolling angle in radians; 57.3 makes it degrees and 0.8 lets the
    // rock slip a little. At the end this is about -452 degrees, one and a quarter turns towards
    // +x.
    roll.keys.push_back({times[k], -along[k] / kBoulderRadius * 57.3f * 0.8f});
  }
  go.tracks = {x, y, z, roll};
  controller->states.push_back(std::move(go));
  return controller;
}

// A loose rock of shot 14: a falling rock of the course's kind, which flies along `direction`
// once the shot lets it go and breaks into pieces where it lands.
level_08_rock_fall& introRock(GameObject& rock, float radius, const glm::vec3& direction, std::uint32_t seed,
                              const Material& stone) {
  // The direction must not have zero length, nor point straight up or down, because the look
  // rotation uses the y axis as its up vector.
  const glm::vec3 dir = glm::normalize(direction);
  rock.transform().rotation = glm::quatLookAt(dir, glm::vec3(0, 1, 0));
  auto& zone = rock.addComponent<SphereCollider>();
  zone.radius = radius;
  // As a trigger the zone reports contacts without pushing back.
  zone.isTrigger = true;
  auto& fall = rock.addComponent<level_08_rock_fall>();
  fall.radius = radius;
  fall.rigidFullRock = &rock.addComponent<Rigidbody>();
  // Kinematic until it is let go, otherwise gravity would pull the rock off the slope from the
  // first frame.
  fall.rigidFullRock->setKinematic(true);
  // The caller has to add the rock's mesh before this call, or there is no renderer to find.
  fall.meshFullRock = rock.getComponent<MeshRenderer>();
  fall.col = &zone;
  GameObject& trail = rock.createChild("Dust");
  auto& dust = trail.addComponent<ParticleSystem>();
  dust.playOnAwake = false;
  dust.startColor = {0.62f, 0.57f, 0.5f, 0.6f};
  dust.startSize = radius * 0.9f;
  dust.endSizeFactor = 2.5f;
  dust.startSpeed = radius * 0.5f;
  dust.startLifetime = 1.0f;
  dust.emissionRate = 30.0f;
  dust.shape = EmitterShape::Sphere;
  dust.gravity = {0.0f, 30.0f, 0.0f};
  dust.seed = 90 + seed;
  fall.particle = &dust;
  GameObject& wave = rock.createChild("Impact");
  auto& impact = wave.addComponent<ParticleSystem>();
  impact.playOnAwake = false;
  impact.looping = false;
  impact.duration = 0.1f;
  // 400 a second over 0.1 seconds make a single burst of 40, which is also the particle limit.
  impact.emissionRate = 400.0f;
  impact.maxParticles = 40;
  impact.shape = EmitterShape::Sphere;
  impact.startColor = {0.62f, 0.57f, 0.5f, 0.8f};
  impact.startSize = radius * 0.8f;
  impact.startSpeed = radius * 5.0f;
  impact.startLifetime = 1.2f;
  impact.seed = 120 + seed;
  fall.spr_wave = &impact;
  GameObject& pieces = rock.createChild("Pieces");
  for (int i = 0; i < 4; ++i) {
    GameObject& piece = pieces.createChild("Piece" + std::to_string(i));
    // Two pieces lie at the bottom in front and two higher up behind, alternating left and right.
    // For i = 3 the integer division gives 1, so the offset is (-0.4, 0.3, -0.3) times the radius.
    piece.transform().position = glm::vec3(i % 2 == 0 ? 0.4f : -0.4f, 0.3f * static_cast<float>(i / 2), i < 2 ? 0.3f : -0.3f) * radius;
    // Four seeds are set aside per rock: rock 0 uses 200 to 203, rock 1 uses 204 to 207, so no two
    // pieces share a shape.
    piece.addComponent<MeshRenderer>(geometry::rock(radius * 0.45f, 200 + seed * 4 + static_cast<std::uint32_t>(i),
                                                    rgb(0.5f, 0.47f, 0.44f)), stone);
    piece.addComponent<SphereCollider>().radius = radius * 0.45f;
    fall.rigidRocks.push_back(&piece.addComponent<Rigidbody>());
  }
  // The pieces stay off until the rock breaks; while inactive they are neither drawn nor
  // simulated.
  pieces.setActive(false);
  fall.rocks = &pieces;
  return fall;
}

void buildBoulder(Scene& scene, Anim_Intro_Control& control) {
  const glm::vec3 at = intro::boulderPosition();
  GameObject& boulder = scene.createObject("Boulder");
  boulder.transform().position = at;
  Material stone;
  stone.texture = "rock";
  stone.textureScale = 2.0f;
  stone.glossiness = 0.2f;
  boulder.addComponent<MeshRenderer>(geometry::rock(kBoulderRadius, 77, rgb(0.56f, 0.53f, 0.5f)), stone);
  auto& anim = boulder.addComponent<Animator>(boulderController(at));
  anim.setEnabled(false);  // switched on when it breaks loose
  control.anim_boom = &anim;

  // The blast stays on the ledge where the rock stood.
  GameObject& blast = scene.createObject("Explosion");
  // The blast is an object of its own, half a radius (70 units) below the boulder's centre. As a
  // child of the boulder it would roll away with it.
  blast.transform().position = at - glm::vec3(0.0f, kBoulderRadius * 0.5f, 0.0f);
  auto& dust = blast.addComponent<ParticleSystem>();
  dust.looping = false;
  dust.playOnAwake = false;
  dust.duration = 0.35f;
  // Over 0.35 seconds this gives about 77 puffs in one short burst.
  dust.emissionRate = 220.0f;
  dust.shape = EmitterShape::Sphere;
  dust.shapeRadius = 40.0f;
  dust.startSpeed = 260.0f;
  dust.startSize = 55.0f;
  dust.endSizeFactor = 3.0f;
  dust.startLifetime = 2.2f;
  dust.startColor = {0.55f, 0.5f, 0.45f, 0.75f};
  dust.gravity = {0.0f, -60.0f, 0.0f};
  dust.drag = 1.6f;
  dust.seed = 13;
  GameObject& sparkObject = blast.createChild("Sparks");
  auto& sparks = sparkObject.addComponent<ParticleSystem>();
  sparks.looping = false;
  sparks.playOnAwake = false;
  sparks.duration = 0.2f;
  sparks.emissionRate = 300.0f;
  sparks.shape = EmitterShape::Sphere;
  sparks.startSpeed = 520.0f;
  sparks.startSize = 14.0f;
  sparks.startLifetime = 0.9f;
  sparks.startColor = {1.0f, 0.62f, 0.22f, 1.0f};
  sparks.additive = true;
  sparks.seed = 17;
  control.exp1 = &dust;
  control.sound = &addSceneSound(blast, "intro_explosion");

  // Loose rocks around the ledge that follow it down in shot 14.
  std::mt19937 random(23);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  GameObject& rocks = scene.createObject("FallingRocks");
  for (int k = 0; k < 7; ++k) {
    const float size = 22.0f + 26.0f * unit(random);
    // Up the slope behind the boulder, on the ground.
    const float x = at.x - 380.0f + 260.0f * unit(random);
    // The rocks start 120 to 380 behind the boulder in x and up to 260 to either side in z.
    const float z = at.z - 260.0f + 520.0f * unit(random);
    GameObject& rock = rocks.createChild("Rock" + std::to_string(k));
    rock.transform().position = onGround(x, z, size * 0.7f);
    rock.addComponent<MeshRenderer>(geometry::rock(size, static_cast<std::uint32_t>(100 + k), rgb(0.5f, 0.47f, 0.44f)), stone);
    // It flies down the slope to where it lands, and breaks there into pieces.
    const glm::vec3 start = rock.transform().position;
    // The flight covers 380 to 640 in x, so the direction to the landing place always has a length
    // and is never vertical, as introRock needs.
    const float lx = start.x + 380.0f + 260.0f * unit(random);
    const float lz = start.z - 80.0f + 160.0f * unit(random);
    const glm::vec3 landing = onGround(lx, lz, size * 0.7f);
    GameObject& ground = rocks.createChild("Landing" + std::to_string(k));
    // The box is 40 high and centred 20 below the surface, so its top is level with the ground. It
    // gives the rock something to hit, as the terrain object gets no collider here.
    ground.transform().position = onGround(lx, lz, -20.0f);
    ground.addComponent<BoxCollider>().size = {size * 4.0f, 40.0f, size * 4.0f};
    // The radius is the same 0.7 of the size as the height the rock was placed at, so its zone
    // just touches the ground at the start.
    auto& fall = introRock(rock, size * 0.7f, landing - start, static_cast<std::uint32_t>(k), stone);
    control.rocks_fall.push_back(&fall);
  }
  GameObject& rumble = rocks.createChild("Rumble");
  rumble.transform().position = at;
  (void)addSceneSound(rumble, "rocks_falling");
}

// One shot's camera move: eye and look-at points spread evenly over the shot.
struct ShotPath {
  std::vector<glm::vec3> eye;
  std::vector<glm::vec3> look;
  float fieldOfView = 50.0f;
};

// The index is the shot number, so an entry's place in the list decides which timing and sunlight
// it is paired with. Each entry needs at least one eye and one look point.
std::array<ShotPath, Anim_Intro_Control::kLastShot + 1> shotPaths() {
  const glm::vec3 h = housePosition();
  const glm::vec3 b = intro::boulderPosition();
  // Describes a point by its distance along the valley, its offset from the winding centre line
  // and its height above the ground there.
  auto valley = [](float z, float side, float above) { return onGround(intro::centreX(z) + side, z, above); };
  const glm::vec3 houseTop = h + glm::vec3(0.0f, 130.0f, 0.0f);
  // A point on a circle round the house, with 0 degrees at +x and 90 at +z. The height counts from
  // the house's base, not from the ground under the point.
  auto around = [&](float degrees, float radius, float above) {
    const float a = glm::radians(degrees);
    return h + glm::vec3(radius * std::cos(a), above, radius * std::sin(a));
  };
  return {{
      {{{0, 2600, 5400}, {150, 2250, 4300}, {250, 1900, 3500}}, {{0, 300, 0}, {80, 250, -600}}, 55.0f},        // 0 over the valley
      {{valley(3400, 0, 220), valley(1900, 90, 180)}, {valley(200, 0, 60), valley(-600, 0, 40)}, 55.0f},       // 1 down the valley
      {{onGround(1500, 2700, 380), onGround(1150, 1800, 330)}, {valley(900, 300, 60), valley(300, 200, 40)}, 50.0f},  // 2 over the trees
      {{valley(300, 350, 140), valley(200, 330, 160)}, {{-2100, 700, 600}, {-3600, 2200, 1500}}, 45.0f},      // 3 up to the peaks
      {{{1500, 1350, 2900}, {1400, 1250, 800}}, {valley(1300, 0, 0), valley(-600, 0, 0)}, 50.0f},             // 4 along the ridge
      {{h + glm::vec3(950, 330, 950), h + glm::vec3(640, 260, 640)}, {houseTop, houseTop}, 45.0f},           // 5 towards the house
      {{around(45, 760, 260), around(80, 740, 240), around(115, 720, 220), around(150, 700, 210)}, {houseTop, houseTop}, 45.0f},  // 6 round it
      {{h + glm::vec3(-1200, 110, -300), h + glm::vec3(-450, 90, -700)}, {houseTop, valley(-1100, 0, 80)}, 50.0f},  // 7 across the meadow
      {{h + glm::vec3(-380, 170, -430), h + glm::vec3(-270, 150, -340)}, {h + glm::vec3(0, 100, 0), h + glm::vec3(0, 110, 0)}, 42.0f},  // 8 the house
      {{{300, 1500, 1800}, {-300, 1400, 200}}, {{-2900, 1500, -4300}, {-2500, 1100, -4300}}, 55.0f},          // 9 to the far peaks
      {{b + glm::vec3(950, -250, 550), b + glm::vec3(650, 80, 380)}, {b, b}, 45.0f},                         // 10 up to the ledge
      {{onGround(2600, 3600, 1300), onGround(2100, 2900, 1250)}, {valley(-1500, -500, 200), valley(-1500, -900, 200)}, 55.0f},  // 11 the valley
      {{b + glm::vec3(650, 160, 1500), b + glm::vec3(260, 70, 760)}, {b + glm::vec3(150, 0, 0), b + glm::vec3(60, 0, 0)}, 45.0f},  // 12 to the boulder
      {{b + glm::vec3(150, 20, 560), b + glm::vec3(170, 30, 530)}, {b + glm::vec3(90, 0, 0), b + glm::vec3(140, -20, 0)}, 42.0f},  // 13 it breaks
      {{b + glm::vec3(700, 60, 1350), b + glm::vec3(850, 0, 1250)}, {b + glm::vec3(300, -120, 0), b + glm::vec3(800, -420, -60)}, 50.0f},  // 14 rocks fall
      {{valley(-700, 300, 70), valley(-800, 260, 80)}, {b + glm::vec3(900, -500, -100), b + glm::vec3(1250, -620, -150)}, 55.0f},  // 15 from below
      {{valley(-300, 700, 450), valley(900, 900, 850)}, {valley(-1500, -300, 100), valley(-1700, -300, 100)}, 55.0f},  // 16 the storm
      {{valley(2200, 0, 380), valley(1300, 0, 300)}, {valley(-2200, 0, 0), valley(-2600, 0, 0)}, 55.0f},     // 17 to the course
  }};
}

// Keeps a point of a camera path above the ground.
glm::vec3 aboveGround(glm::vec3 p) {
  // Points lower than 60 above the ground are raised to that; higher ones stay as given. It works
  // on the given points, not on the path interpolated between them.
  p.y = std::max(p.y, groundHeight(p.x, p.z) + 60.0f);
  return p;
}

// Writes three tracks whose "object:" prefix names the child to move, so it must match that
// child's name exactly.
void addPathTracks(AnimState& state, const std::string& object, const std::vector<glm::vec3>& points) {
  const char* axes[] = {"position.x", "position.y", "position.z"};
  for (int a = 0; a < 3; ++a) {
    AnimTrack track{object + ":" + axes[a], {}};
    for (std::size_t k = 0; k < points.size(); ++k) {
      // Three points in a state of 6 seconds get the times 0, 3 and 6. A single point gets time 0,
      // which avoids dividing by zero.
      const float t = points.size() == 1 ? 0.0f : state.length * static_cast<float>(k) / static_cast<float>(points.size() - 1);
      track.keys.push_back({t, points[k][a]});
    }
    state.tracks.push_back(std::move(track));
  }
}

// The sun's strength and colour from the start of a shot to its end.
struct SunStep {
  float from, to;
  glm::vec3 colour;
};
// Each shot from 11 on starts at the strength the one before it ended with, so the light falls
// steadily across the cuts. The colour is fixed within a shot and changes at the cut.
SunStep sunOf(int shot) {
  switch (shot) {
    case 11: return {1.0f, 0.92f, {1.0f, 0.88f, 0.7f}};
    case 12: return {0.92f, 0.78f, {1.0f, 0.8f, 0.6f}};
    case 13: return {0.78f, 0.7f, {1.0f, 0.66f, 0.42f}};
    case 14: return {0.7f, 0.5f, {0.85f, 0.7f, 0.6f}};
    case 15: return {0.5f, 0.36f, {0.7f, 0.72f, 0.8f}};
    case 16: return {0.36f, 0.26f, {0.62f, 0.66f, 0.78f}};
    case 17: return {0.26f, 0.24f, {0.6f, 0.64f, 0.76f}};
    default: return {1.0f, 1.0f, {1.0f, 0.96f, 0.88f}};
  }
}

void buildShots(GameObject& rig, Anim_Intro_Control& control) {
  auto controller = std::make_shared<AnimController>();
  controller->name = "intro";
  controller->defaultState = "0";
  const auto paths = shotPaths();
  for (int shot = 0; shot <= Anim_Intro_Control::kLastShot; ++shot) {
    const auto& timing = Anim_Intro_Control::kShots[static_cast<std::size_t>(shot)];
    const ShotPath& path = paths[static_cast<std::size_t>(shot)];
    // These names serve twice, for the child objects and for the track prefixes below.
    const std::string cam = "Cam" + std::to_string(shot);
    const std::string look = "Look" + std::to_string(shot);
    std::vector<glm::vec3> eye;
    // Only the eye points are lifted clear of the ground; look points may lie on or below it.
    for (const glm::vec3& p : path.eye) eye.push_back(aboveGround(p));
    GameObject& lookObject = rig.createChild(look);
    lookObject.transform().position = path.look.front();
    GameObject& camObject = rig.createChild(cam);
    camObject.transform().position = eye.front();
    auto& vcam = camObject.addComponent<VirtualCamera>();
    vcam.lookAt = &lookObject;
    vcam.lens.fieldOfView = path.fieldOfView;
    // Shot 0 has the only camera that starts enabled, matching the animation's default state.
    vcam.setEnabled(shot == 0);
    // Pushed in shot order, so the position in the list equals the shot number.
    control.cameras.push_back(&vcam);

    // A state as long as the shot lasts at its speed, so the move ends as the shot does.
    AnimState state{std::to_string(shot), timing.speed * static_cast<float>(timing.nextAfter), false, {}, {}};
    addPathTracks(state, cam, eye);
    addPathTracks(state, look, path.look);
    const SunStep sun = sunOf(shot);
    // Moves the "Sun" child of the same rig, which buildIntroScene creates before it calls this.
    state.tracks.push_back({"Sun:intensity", {{0.0f, sun.from}, {state.length, sun.to}}});
    state.tracks.push_back({"Sun:color.r", {{0.0f, sun.colour.r}}});
    state.tracks.push_back({"Sun:color.g", {{0.0f, sun.colour.g}}});
    state.tracks.push_back({"Sun:color.b", {{0.0f, sun.colour.b}}});
    controller->states.push_back(std::move(state));
  }
  // The animator sits on the rig because the Cam, Look and Sun names are found among its children.
  control.anim = &rig.addComponent<Animator>(controller);
}

void buildCamera(Scene& scene) {
  GameObject& object = scene.createObject("IntroCamera");
  object.setTag("MainCamera");
  auto& camera = object.addComponent<Camera>();
  camera.farClip = 20000.0f;
  camera.nearClip = 5.0f;
  object.addComponent<CameraBlender>().defaultBlendTime = 0.0f;  // the shots cut
  auto& bloom = object.addComponent<Bloom>();
  bloom.intensity = 0.5f;
  bloom.threshold = 0.82f;
  auto& grade = object.addComponent<ColorCorrection>();
  grade.vignette = 0.4f;
}

// The skip button, and the loading page that comes up when the training course loads.
void buildCanvas(Scene& scene, Anim_Intro_Control& control, LoadManager& loader) {
  GameObject& canvas = scene.createObject("IntroCanvas");
  canvas.addComponent<UiCanvas>();
  canvas.addComponent<RectTransform>().stretch();
  canvas.addComponent<CanvasGroup>(1.0f);
  // The button calls "loadTraining" on the control by name, so the string has to follow the
  // method.
  control.skip_button = &ui::button(canvas, "Skip", "intro_skip", 1130.0f, 660.0f, control, "loadTraining", {200.0f, 60.0f}).gameObject();

  GameObject& page = canvas.createChild("Loading");
  page.addComponent<RectTransform>().stretch();
  page.addComponent<CanvasGroup>(1.0f);
  ui::backdrop(page, 640.0f, 360.0f, {1280.0f, 720.0f}, {0.03f, 0.04f, 0.07f, 0.88f});
  UiText& text = ui::localized(page, "Indicator", "loading", 640.0f, 330.0f, 44.0f);
  auto pulse = std::make_shared<AnimController>();
  pulse->name = "load_indicator";
  pulse->defaultState = "pulse";
  // Alpha starts and ends at 1, so the pulse repeats without a visible step.
  pulse->states.push_back(AnimState{"pulse", 1.4f, true, {{"alpha", {{0.0f, 1.0f}, {0.7f, 0.35f}, {1.4f, 1.0f}}}}, {}});
  pulse->states.push_back(AnimState{"hidden", 0.3f, false, {{"alpha", {{0.0f, 1.0f}, {0.3f, 0.0f}}}}, {}});
  pulse->transitions = {{"*", "hidden", "hide"}};
  loader.load_indicator = &text.gameObject().addComponent<Animator>(pulse);
  UiButton& next = ui::button(page, "Continue", "Continue", 640.0f, 470.0f, loader, "load", {300.0f, 80.0f});
  // The button can't be pressed at first; the loader gets the pointer to it and so can release it.
  next.interactable = false;
  loader.but_continue = &next;
  // Switched off only after its parts are built; the control holds the page to bring it up.
  page.setActive(false);
  control.loading_page = &page;
}

}  // namespace

void buildIntroScene(Scene& scene) {
  addRecordStore(scene);

  RenderSettings& settings = RenderSettings::of(scene);
  settings.fogStartDistance = 1200.0f;
  settings.fogEndDistance = 9000.0f;

  GameObject& skyObject = scene.createObject("Sky");
  auto& sky = skyObject.addComponent<SkyFogIntro>();
  applySkyTimes(sky, SkyTimes::load(SkyTimes::dataFile("intro/sky.json")));

  GameObject& flow = scene.createObject("IntroFlow");
  // Created before the canvas, which hands it the indicator and the continue button.
  auto& loader = flow.addComponent<LoadManager>();
  auto& music = addSceneSound(flow, "training_intro_music", true);
  music.playOnAwake = true;
  flow.setTag("music");

  GameObject& rig = scene.createObject("Intro");
  auto& control = rig.addComponent<Anim_Intro_Control>();
  // The sun has to be a child of the rig with exactly this name, or the shots' light tracks would
  // find no target.
  GameObject& sunObject = rig.createChild("Sun");
  // High on the right, behind the usual view down the valley: long shadows across the meadow.
  sunObject.transform().rotation = glm::quatLookAt(glm::normalize(glm::vec3(-0.55f, -0.55f, -0.6f)), glm::vec3(0, 1, 0));
  sunObject.addComponent<Light>();
  buildShots(rig, control);

  buildCamera(scene);

  GameObject& landscape = scene.createObject("Landscape");
  buildScenery(landscape);
  buildHouse(landscape, control);
  // Sits on the landscape, while the boulder and the falling rocks are separate objects of the
  // scene, so they stay out of the merge and can move.
  landscape.addComponent<StaticCombine>();
  buildBoulder(scene, control);
  buildCanvas(scene, control, loader);
}

}  // namespace rb
