// The world map of the menu: a valley of hills and peaks around the origin with twenty level
// markers, fourteen arrow markers between the stages and the path lines from level to level
// (data/menu/world_map.json), the map page 9 and the twenty level details pages 10 to 29.
#include <cmath>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/course/Course.h"
#include "content/menu/MenuScene.h"
#include "content/scenery/PineTree.h"
#include "content/ui/Widgets.h"
#include "localization/TextIds.h"
#include "pages/CameraFollowMenu.h"
#include "menu/MenuGame.h"
#include "platform/anim/Animator.h"
#include "platform/core/DataRoot.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/Geometry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/FocusTarget.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "progression/MapStagePanel.h"
#include "progression/MapsManager.h"
#include "progression/StageMapSelection.h"
#include "progression/StageSelection.h"
#include "progression/StageVisibilityDetail.h"
#include "race/flow/RaceText.h"

namespace rb {

namespace {

// The map is a miniature: its pines are an eighth of a course's.
constexpr float kMapPine = 0.12f;

using nlohmann::json;

glm::vec4 rgb(float r, float g, float b, float a = 1.0f) { return {r, g, b, a}; }

// Pads to two digits, so 7 gives "07" and 12 gives "12". Course file names are built with it, so
// the padding must match names such as level_07.json.
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// A bell-shaped bump. `at` holds world x and z, with z in its y member, and `radius` is the
// distance at which the height has dropped to about 37 percent: a hill of height 100 and radius 50
// still adds 36.8 at 50 units from its centre. The radius must not be zero, as the height divides
// by it.
struct Hill {
  glm::vec2 at;
  float height;
  float radius;
};

// The shape of the land as a pure function of x and z. The mesh, markers, path dots, trees and
// rocks all take their height from it, so they agree without any ray casts. `size` is the side of
// a square centred on the origin, split into `cells` by `cells` quads; the values here would give
// quads 20 units wide.
struct Terrain {
  float size = 1800.0f;
  int cells = 90;
  float base = 8.0f;
  float slope = 0.1f;
  float baseZ = 520.0f;
  std::vector<Hill> hills;
  glm::vec2 lakeAt{0.0f};
  float lakeRadius = 0.0f;

  float height(float x, float z) const {
    // A plain tilted towards negative z, equal to `base` where z is baseZ. With the values above,
    // z 520 gives 8 and z -480 gives 108.
    float h = base + (baseZ - z) * slope;
    for (const Hill& hill : hills) {
      // The squared distance measured in hill radii, so no square root is needed. Hills add up:
      // where two overlap, the ground is higher than either alone.
      const float d2 = ((x - hill.at.x) * (x - hill.at.x) + (z - hill.at.y) * (z - hill.at.y)) / (hill.radius * hill.radius);
      h += hill.height * std::exp(-d2);
    }
    // The basin is 26 deep in the middle and still about 6.4 deep at lakeRadius. A radius of zero
    // means no lake, and the test also keeps it out of the division.
    if (lakeRadius > 0.0f) {  // the lake's basin
      const float d2 = ((x - lakeAt.x) * (x - lakeAt.x) + (z - lakeAt.y) * (z - lakeAt.y)) / (lakeRadius * lakeRadius);
      h -= 26.0f * std::exp(-d2 * 1.4f);
    }
    // The rim of the world climbs into a ring of mountains.
    const float rim = std::max(std::abs(x), std::abs(z)) - 620.0f;
    // The larger of the two coordinates counts, so the rim is a square, starting 620 from the
    // middle. At x 700 and z 0 the rim is 80 and adds 72, plus a wave at two thirds of its
    // strength. Fading the wave in over 120 units avoids a step at the border.
    if (rim > 0.0f) h += rim * 0.9f + 40.0f * std::sin(x * 0.013f) * std::cos(z * 0.011f) * std::min(rim / 120.0f, 1.0f);
    return h;
  }
  // Takes a map point, whose y member is world z, and returns the world position on the ground.
  glm::vec3 ground(glm::vec2 p) const { return {p.x, height(p.x, p.y), p.y}; }
};

// `toward` is a point on the map that the arrow faces, not a direction.
struct Arrow {
  glm::vec2 at;
  glm::vec2 toward;
};

struct Pose {
  glm::vec3 position;
  glm::vec3 target;
};

// The position in `levels` is the level number, and neighbours in the list are joined by a path.
// The order of `arrows` also carries meaning: the first seven lead forward and the other seven
// back. Reordering the file therefore changes the map's behaviour, not just its look.
struct MapData {
  Terrain terrain;
  std::vector<glm::vec2> levels;
  std::vector<Arrow> arrows;
  std::vector<std::pair<std::string, Pose>> poses;
};

// The checked at() and get() throw a json exception on a missing or mistyped element, which
// loadMapData turns into an error naming the file.
glm::vec2 vec2Of(const json& j) { return {j.at(0).get<float>(), j.at(1).get<float>()}; }
glm::vec3 vec3Of(const json& j) { return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()}; }

// Each terrain field is required, so a field left out of the file is an error and Terrain's own
// defaults do not step in. The lake object must be present even for a map without a lake, which is
// written with radius 0.
MapData readMapData(const json& j, const std::string& file) {
  MapData d;
  const json& t = j.at("terrain");
  d.terrain.size = t.at("size").get<float>();
  d.terrain.cells = t.at("cells").get<int>();
  d.terrain.base = t.at("base").get<float>();
  d.terrain.slope = t.at("slope").get<float>();
  d.terrain.baseZ = t.at("baseZ").get<float>();
  for (const json& h : t.at("hills")) d.terrain.hills.push_back({vec2Of(h.at("at")), h.at("height").get<float>(), h.at("radius").get<float>()});
  d.terrain.lakeAt = vec2Of(t.at("lake").at("at"));
  d.terrain.lakeRadius = t.at("lake").at("radius").get<float>();
  for (const json& l : j.at("levels")) d.levels.push_back(vec2Of(l.at("at")));
  for (const json& a : j.at("arrows")) d.arrows.push_back({vec2Of(a.at("at")), vec2Of(a.at("toward"))});
  for (const auto& [name, pose] : j.at("poses").items())
    d.poses.emplace_back(name, Pose{vec3Of(pose.at("position")), vec3Of(pose.at("target"))});
  // The builders later index both lists by these constants without checking, so a short list has
  // to stop here. The runtime_error is not a json exception, so it passes through the handler in
  // loadMapData unchanged; that is why it adds the file name itself.
  if (d.levels.size() != MapsManager::kLevels || d.arrows.size() != StageVisibilityDetail::kArrows)
    throw std::runtime_error(file + ": the map needs 20 levels and 14 arrows");
  return d;
}

// Every failure names the file: a syntax error, a number too large, a missing or mistyped field.
MapData loadMapData() {
  const std::string file = dataFile("menu/world_map.json").string();
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file);
  try {
    // Both the parsing and the reading of fields happen inside the try, so either kind of json
    // error gets the file name.
    return readMapData(json::parse(in), file);
  } catch (const json::exception& e) {
    throw std::runtime_error(file + ": " + e.what());
  }
}

// ---- animation controllers ---------------------------------------------------------------

AnimState state(const char* name, float length, std::vector<AnimTrack> tracks, bool loop = false) {
  return AnimState{name, length, loop, std::move(tracks), {}};
}

// Gives each named state a trigger of the same name that works from any state. States not listed,
// here and in the controllers that never call this, have to be played by name.
void triggersToStates(AnimController& c, std::initializer_list<const char*> names) {
  for (const char* n : names) c.transitions.push_back({"*", n, n});
}

// A map marker: hidden, pops up ("show"), stays hidden ("show_stay"), shrinks away ("hide"),
// or arrives with a bigger bounce ("show_new"); arrows float once they are up.
AnimControllerRef markerController(bool floats) {
  auto c = std::make_shared<AnimController>();
  c->name = floats ? "map_arrow" : "map_marker";
  c->defaultState = "idle";
  // Keys are pairs of time and value. The scale is 0 in "idle", so a marker is invisible from the
  // start, and "show_stay" holds 0 as well, which makes it a way to be told to show and yet remain
  // hidden.
  c->states = {state("idle", 0.0f, {{"scale", {{0, 0}}}}),
               state("show", 0.5f, {{"scale", {{0, 0}, {0.3f, 1.15f}, {0.5f, 1}}}}),
               state("show_stay", 0.1f, {{"scale", {{0, 0}}}}),
               state("hide", 0.35f, {{"scale", {{0, 1}, {0.35f, 0}}}}),
               state("show_new", 1.2f, {{"scale", {{0, 0}, {0.4f, 1.7f}, {0.8f, 0.85f}, {1.2f, 1}}}})};
  triggersToStates(*c, {"show", "show_stay", "hide", "show_new"});
  if (floats) {
    // The float track drives the local height from 0 to 5 and back, overwriting what was set
    // there. It works because buildArrow puts the arrow's place on the parent object and leaves
    // the animated part at zero.
    c->states.push_back(state("float", 2.4f, {{"scale", {{0, 1}}}, {"position.y", {{0, 0}, {1.2f, 5}, {2.4f, 0}}}}, true));
    // The empty trigger lets "float" follow "show" without being asked for. The "*" entries still
    // apply while floating, so "hide" can end the loop.
    c->transitions.push_back({"show", "float", ""});
    c->transitions.push_back({"show_new", "float", ""});
  }
  return c;
}

AnimControllerRef lineController() {
  auto c = std::make_shared<AnimController>();
  c->name = "map_line";
  c->defaultState = "idle";
  // Grows the line from nothing to full size. As the line's object stands at its first level, the
  // dots spread out from there towards the next one.
  c->states = {state("idle", 0.0f, {{"scale", {{0, 0}}}}), state("go", 0.9f, {{"scale", {{0, 0}, {0.9f, 1}}}})};
  return c;
}

// Four tracks that fade a colour, alpha included, over t seconds. Passing the same colour twice
// with t 0 makes a state that simply holds it, as the "idle" and "done" states do.
std::vector<AnimTrack> tint(glm::vec4 from, glm::vec4 to, float t) {
  return {{"color.r", {{0, from.r}, {t, to.r}}}, {"color.g", {{0, from.g}, {t, to.g}}},
          {"color.b", {{0, from.b}, {t, to.b}}}, {"color.a", {{0, from.a}, {t, to.a}}}};
}

// The panels are also created with kPanelDark and kBadgeIdle as their image colours, which equal
// the "idle" states, so nothing jumps when the animators start.
const glm::vec4 kPanelDark = rgb(0.12f, 0.16f, 0.22f, 0.92f);
const glm::vec4 kPanelGreen = rgb(0.14f, 0.46f, 0.26f, 0.95f);
const glm::vec4 kPanelYellow = rgb(0.62f, 0.47f, 0.12f, 0.95f);
const glm::vec4 kBadgeIdle = rgb(0.12f, 0.16f, 0.22f, 0.55f);

// The time panel of a details page: "green" for a gold medal, "yellow" for another.
AnimControllerRef timePanelController() {
  auto c = std::make_shared<AnimController>();
  c->name = "map_time";
  c->defaultState = "idle";
  c->states = {state("idle", 0.0f, tint(kPanelDark, kPanelDark, 0.0f)), state("green", 0.4f, tint(kPanelDark, kPanelGreen, 0.4f)),
               state("yellow", 0.4f, tint(kPanelDark, kPanelYellow, 0.4f))};
  triggersToStates(*c, {"green", "yellow"});
  return c;
}

// The best-time text: "new" flashes it and leaves it gold.
AnimControllerRef timeTextController() {
  auto c = std::make_shared<AnimController>();
  c->name = "map_time_text";
  c->defaultState = "idle";
  // "new" has tracks for green and blue alone. On white text the colour dips to orange at 0.15 s,
  // returns to white at 0.3 s and ends at green 0.82 and blue 0.25, which is gold.
  c->states = {state("idle", 0.0f, {}),
               state("new", 1.0f, {{"color.g", {{0, 1}, {0.15f, 0.4f}, {0.3f, 1}, {1, 0.82f}}},
                                   {"color.b", {{0, 1}, {0.15f, 0.2f}, {0.3f, 1}, {1, 0.25f}}}})};
  return c;
}

// An artifact, rival or mission panel: dim until earned; "show" lights it up with a flash,
// "done" is its earned look.
AnimControllerRef badgeController() {
  auto c = std::make_shared<AnimController>();
  c->name = "map_badge";
  c->defaultState = "idle";
  // "show" begins with a gold flash and ends in the same green that "done" holds, so a badge just
  // earned and one earned earlier end up alike. "done" has no length and skips the flash.
  c->states = {state("idle", 0.0f, tint(kBadgeIdle, kBadgeIdle, 0.0f)),
               state("show", 0.6f, tint(rgb(1.0f, 0.82f, 0.25f, 1.0f), kPanelGreen, 0.6f)),
               state("done", 0.0f, tint(kPanelGreen, kPanelGreen, 0.0f))};
  return c;
}

// The play button's caption fades out and back while it changes.
AnimControllerRef captionController() {
  auto c = std::make_shared<AnimController>();
  c->name = "map_caption";
  c->defaultState = "idle";
  c->states = {state("idle", 0.0f, {}), state("update", 0.3f, {{"color.a", {{0, 1}, {0.12f, 0}, {0.3f, 1}}}})};
  return c;
}

// ---- the 3D map ----------------------------------------------------------------------------

MeshRef terrainMesh(const Terrain& t) {
  // A grid of n + 1 by n + 1 vertices, row by row along z. With 90 cells that is 8281 vertices and
  // 16200 triangles.
  auto m = std::make_shared<Mesh>();
  const int n = t.cells;
  const float step = t.size / static_cast<float>(n);
  const float start = -t.size * 0.5f;
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j) {
      const float x = start + static_cast<float>(j) * step;
      const float z = start + static_cast<float>(i) * step;
      m->positions.emplace_back(x, t.height(x, z), z);
    }
  const auto row = static_cast<std::uint32_t>(n + 1);
  for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(n); ++i)
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(n); ++j) {
      // Vertex a is a quad's corner at its lowest x and z, and b is one row further along z. The
      // order a, b, a + 1 makes the triangle face up; swapping two of them would turn the normals,
      // and with them the steepness used for colouring, upside down.
      const std::uint32_t a = i * row + j;
      const std::uint32_t b = a + row;
      m->indices.insert(m->indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  // Normals come before the colours, which read the steepness from them. The fixed seed below
  // gives the same speckle each time.
  geometry::computeNormals(*m);
  std::mt19937 random(11);
  std::uniform_real_distribution<float> jitter(-1.0f, 1.0f);
  for (std::size_t k = 0; k < m->positions.size(); ++k) {
    const glm::vec3 p = m->positions[k];
    // 0 on level ground and about 0.29 on a slope of 45 degrees. Rock begins to show at 0.12, near
    // 28 degrees, and covers the grass fully at 0.32, near 47 degrees.
    const float steep = 1.0f - m->normals[k].y;
    const float v = 0.05f * jitter(random);
    glm::vec4 c = glm::mix(rgb(0.36f + v, 0.6f + v, 0.24f + v), rgb(0.28f + v, 0.48f + v, 0.2f), std::clamp(p.y / 220.0f, 0.0f, 1.0f));
    c = glm::mix(c, rgb(0.52f + v, 0.49f + v, 0.45f + v), std::clamp((steep - 0.12f) / 0.2f, 0.0f, 1.0f));
    // Snow begins around height 250, moved up or down by as much as 40 so its edge is ragged, and
    // is complete 60 higher. At 280 without jitter, gentle ground is half white. Faces steeper
    // than 0.5 lose it, down to none at 0.7. It is mixed in last so that it lies over both grass
    // and rock.
    const float snow = std::clamp((p.y - 250.0f + 40.0f * jitter(random)) / 60.0f, 0.0f, 1.0f) *
                       (1.0f - std::clamp((steep - 0.5f) / 0.2f, 0.0f, 1.0f));
    c = glm::mix(c, rgb(0.94f, 0.96f, 0.99f), snow);
    m->colors.push_back(c);
  }
  return m;
}

float distanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  // Projects p on the line and clamps to the ends, so points beyond an end measure to that end.
  // The floor of 1e-3 avoids dividing by zero when a and b coincide; the result is then the
  // distance to a.
  const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-3f), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t));
}

void buildScenery(GameObject& root, const MapData& d) {
  const Terrain& t = d.terrain;
  Material ground;
  ground.texture = "grass";
  ground.textureScale = 2.0f;
  ground.glossiness = 0.05f;
  root.createChild("Terrain").addComponent<MeshRenderer>(terrainMesh(t), ground).castShadows = false;

  // The lake: a still surface in its basin.
  GameObject& lake = root.createChild("Lake");
  // The surface lies 9 above the bottom of a basin 26 deep. Slope and hills aside, the bed at the
  // disc's edge, 0.8 of the radius, is about 15 above the bottom, so the rim of the disc is buried
  // in the bank and the shoreline follows the ground.
  lake.transform().position = {t.lakeAt.x, t.height(t.lakeAt.x, t.lakeAt.y) + 9.0f, t.lakeAt.y};
  Material water;
  water.color = rgb(0.22f, 0.5f, 0.78f);
  water.glossiness = 0.9f;
  water.alpha = 0.88f;
  lake.addComponent<MeshRenderer>(geometry::cylinder(t.lakeRadius * 0.8f, 0.5f, 32, rgb(1, 1, 1)), water).castShadows = false;

  // Trees and rocks, kept off the markers and the paths between them.
  auto clear = [&](glm::vec2 p) {
    // Tests one point against each marker, each path segment, each arrow and the lake. The last
    // level has no path onward, hence the check on i + 1.
    for (std::size_t i = 0; i < d.levels.size(); ++i) {
      if (glm::length(p - d.levels[i]) < 55.0f) return false;
      if (i + 1 < d.levels.size() && distanceToSegment(p, d.levels[i], d.levels[i + 1]) < 16.0f) return false;
    }
    for (const Arrow& a : d.arrows)
      if (glm::length(p - a.at) < 26.0f) return false;
    return glm::length(p - t.lakeAt) > t.lakeRadius * 0.95f;
  };
  // Trees and rocks draw from this one seeded sequence. An extra draw, or a condition that rejects
  // different points, shifts everything placed afterwards.
  std::mt19937 random(5);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const Mesh variants[3] = {pineTreeMesh(kMapPine, 0.0f), pineTreeMesh(kMapPine * 1.4f, 0.04f),
                            pineTreeMesh(kMapPine * 0.75f, -0.03f)};
  // All trees are merged into one mesh under a single renderer instead of up to 650 objects; the
  // rocks are treated the same way.
  Mesh forest;
  // Points are tried at random and unsuitable ones dropped. The limit on tries ends the loop even
  // if the map leaves too little room for 650 trees.
  for (int k = 0, placed = 0; k < 4000 && placed < 650; ++k) {
    const glm::vec2 p{(unit(random) - 0.5f) * 1500.0f, (unit(random) - 0.5f) * 1500.0f};
    const float h = t.height(p.x, p.y);
    // The rise over 6 units along x and along z. Their sizes are added, so 4 on each axis makes 8
    // and rules the spot out, although neither alone would.
    const float slopeX = t.height(p.x + 6.0f, p.y) - h;
    const float slopeZ = t.height(p.x, p.y + 6.0f) - h;
    if (h > 230.0f || std::abs(slopeX) + std::abs(slopeZ) > 7.0f || !clear(p)) continue;
    // Woods gather in groves: fewer trees in the open meadows.
    const float grove = 0.5f + 0.5f * std::sin(p.x * 0.012f + 1.3f) * std::cos(p.y * 0.015f);
    // `grove` runs from 0 to 1 and is the chance of keeping a tree, so bands of the map grow dense
    // and others stay nearly bare.
    if (unit(random) > grove) continue;
    // Sinks the tree by 0.5 so that its foot does not hover on sloping ground, and turns it at
    // random so the three variants do not look repeated.
    const glm::mat4 at = glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(p.x, h - 0.5f, p.y)), unit(random) * 6.28f, glm::vec3(0, 1, 0));
    geometry::append(forest, variants[placed % 3], at, glm::vec4(glm::vec3(0.85f + 0.3f * unit(random)), 1.0f));
    ++placed;
  }
  Mesh rocks;
  for (int k = 0, placed = 0; k < 2000 && placed < 140; ++k) {
    const glm::vec2 p{(unit(random) - 0.5f) * 1500.0f, (unit(random) - 0.5f) * 1500.0f};
    if (!clear(p)) continue;
    // Multiplying two draws favours small stones: sizes range from 3 to 15 but average 6.
    const float size = 3.0f + 12.0f * unit(random) * unit(random);
    const float g = 0.45f + 0.15f * unit(random);
    // The number of the try seeds the stone's shape, so each stone gets a different seed.
    geometry::append(rocks, *geometry::rock(size, static_cast<std::uint32_t>(k), rgb(g, g * 0.97f, g * 0.93f)),
                     glm::translate(glm::mat4(1.0f), glm::vec3(p.x, t.height(p.x, p.y) + size * 0.2f, p.y)));
    ++placed;
  }
  Material leaves;
  leaves.texture = "leaves";
  leaves.textureScale = 4.0f;
  leaves.glossiness = 0.05f;
  shrinkToFit(forest);
  root.createChild("Forest").addComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(forest)), leaves);
  Material stone;
  stone.texture = "rock";
  stone.textureScale = 3.0f;
  shrinkToFit(rocks);
  root.createChild("Rocks").addComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(rocks)), stone);
}

// The stages' colours: each stage's flags and path carry its colour.
glm::vec4 stageColour(int stage) {
  static const glm::vec4 kColours[] = {rgb(0.95f, 0.95f, 0.95f), rgb(0.3f, 0.78f, 0.36f), rgb(1.0f, 0.76f, 0.2f),
                                      rgb(0.98f, 0.45f, 0.2f),   rgb(0.3f, 0.66f, 0.98f), rgb(0.7f, 0.42f, 0.95f),
                                      rgb(0.9f, 0.26f, 0.3f),    rgb(1.0f, 0.86f, 0.35f)};
  // A stage outside 0 to 7 takes the nearest colour in the table, which keeps the index inside it.
  return kColours[std::clamp(stage, 0, 7)];
}

SpriteRenderer& badgeSprite(GameObject& object, const char* sprite, glm::vec4 colour, float size) {
  auto& s = object.addComponent<SpriteRenderer>();
  s.sprite = sprite;
  s.color = colour;
  s.size = {size, size};
  s.billboard = true;
  // Level and arrow focus rings raise this to 3 so that they are drawn over the badges.
  s.sortingOrder = 2;
  return s;
}

// Keys reach a tappable marker: a ring around it while it has the focus.
void addFocusRing(GameObject& object, glm::vec3 centre, float size) {
  // The ring and the point the focus aims at share one centre in the object's local space. Callers
  // pass their collider's centre, so the highlight surrounds the area that is tapped. The ring
  // stays inactive until its FocusTarget uses it.
  GameObject& ring = object.createChild("Focus");
  ring.transform().position = centre;
  SpriteRenderer& sprite = badgeSprite(ring, "ring", rgb(1.0f, 0.92f, 0.3f), size);
  sprite.sortingOrder = 3;
  ring.setActive(false);
  auto& focus = object.addComponent<FocusTarget>();
  focus.aim = centre;
  focus.highlight = &ring;
}

Animator& markerPart(GameObject& parent, const char* name, glm::vec3 at, const AnimControllerRef& controller) {
  // The zero scale set here equals the "idle" state of the marker controllers, so the part is not
  // seen for a moment before its animator first runs. Whatever is added below the part is hidden
  // and shown with it.
  GameObject& part = parent.createChild(name);
  part.transform().position = at;
  part.transform().scale = glm::vec3(0.0f);  // hidden until its stage is shown
  return part.addComponent<Animator>(controller);
}

void buildLevelMarker(GameObject& root, int level, glm::vec3 at, MapsManager& maps, StageVisibilityDetail& vis,
                      const AnimControllerRef& marker) {
  // The level's object holds the place on the ground, and the parts hang below it with their own
  // animators. Each part thus scales around its own local origin and can appear independently of
  // the others.
  const auto i = static_cast<std::size_t>(level);
  GameObject& object = root.createChild("Level" + twoDigits(level));
  object.transform().position = at;
  const glm::vec4 colour = stageColour(MapsManager::stageOfLevel(level));

  // The marker: a stone pedestal with a flag in its stage's colour and the level number.
  Animator& map = markerPart(object, "Map", glm::vec3(0.0f), marker);
  Mesh pedestal;
  // Squashes a sphere to 0.3 of its height: the stone of radius 22 rises 6.6. In the next sphere
  // the flattening is applied before the shift, so the lift of 3.5 is not squashed and its top
  // reaches 8.3.
  const glm::mat4 flat = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 0.3f, 1.0f));
  geometry::append(pedestal, *geometry::sphere(22.0f, 24, 10, rgb(0.58f, 0.56f, 0.52f)), flat);
  geometry::append(pedestal, *geometry::sphere(16.0f, 24, 10, glm::mix(colour, rgb(0.9f, 0.9f, 0.88f), 0.55f)),
                   glm::translate(glm::mat4(1.0f), {0, 3.5f, 0}) * flat);
  geometry::append(pedestal, *geometry::cylinder(1.4f, 52.0f, 8, rgb(0.35f, 0.3f, 0.26f)), glm::translate(glm::mat4(1.0f), {0, 4, 0}));
  geometry::append(pedestal, *geometry::box({22.0f, 14.0f, 1.2f}, colour), glm::translate(glm::mat4(1.0f), {11.5f, 48.5f, 0}));
  geometry::append(pedestal, *geometry::sphere(2.6f, 10, 8, rgb(1.0f, 0.85f, 0.3f)), glm::translate(glm::mat4(1.0f), {0, 57.5f, 0}));
  Material paint;
  paint.glossiness = 0.35f;
  shrinkToFit(pedestal);
  map.gameObject().addComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(pedestal)), paint);
  GameObject& number = map.gameObject().createChild("Number");
  number.transform().position = {0, 76, 0};
  // Level 0 is marked "T"; the others show their number without a leading zero.
  auto& digits = number.addComponent<TextMesh>(level == 0 ? "T" : std::to_string(level));
  digits.characterSize = 22.0f;
  digits.billboard = true;
  digits.color = rgb(1, 1, 1);
  // A trigger sphere reaching from 6 below the ground to 66 above it, so that the flag can be
  // tapped as well as the pedestal. StageMapSelection carries the level it stands for.
  auto& collider = map.gameObject().addComponent<SphereCollider>();
  collider.radius = 36.0f;
  collider.center = {0, 30, 0};
  collider.isTrigger = true;
  map.gameObject().addComponent<StageMapSelection>().map_index = level;
  addFocusRing(map.gameObject(), collider.center, 64.0f);
  vis.world_map[i] = &map;

  // Its medal above the pedestal and the three badges in front of it.
  Animator& medal = markerPart(object, "Medal", {0, 98, 0}, marker);
  // Two components share the medal: MapsManager gets the sprite, StageVisibilityDetail the
  // animator. It starts as the same grey ring that addWorldMap stores as the last medal sprite.
  maps.world_medal[i] = &badgeSprite(medal.gameObject(), "ring", rgb(0.6f, 0.62f, 0.66f), 22.0f);
  vis.world_medal[i] = &medal;
  Animator& artifact = markerPart(object, "Artifact", {-19, 16, 16}, marker);
  badgeSprite(artifact.gameObject(), "star", rgb(0.8f, 0.5f, 1.0f), 16.0f);
  vis.world_artifact[i] = &artifact;
  // Every level gets the rival and mission badges, also the first and last, whose details pages
  // have no such panels. This way StageVisibilityDetail has an animator in each slot.
  Animator& enemy = markerPart(object, "Enemy", {0, 16, 21}, marker);
  badgeSprite(enemy.gameObject(), "circle", rgb(0.95f, 0.28f, 0.25f), 13.0f);
  vis.world_enemy[i] = &enemy;
  Animator& spec = markerPart(object, "Spec", {19, 16, 16}, marker);
  badgeSprite(spec.gameObject(), "ring", rgb(1.0f, 0.62f, 0.18f), 16.0f);
  vis.world_spec[i] = &spec;

  // Sparkles rising from an open level.
  GameObject& sparkle = object.createChild("Sparkle");
  sparkle.transform().position = {0, 4, 0};
  // Hangs on the level's object and not on the animated marker, so the pop-up scaling does not
  // touch it. It waits to be played, and the upward gravity makes it rise. A seed per level keeps
  // neighbours from sparkling in step.
  auto& effect = sparkle.addComponent<ParticleSystem>();
  effect.playOnAwake = false;
  effect.additive = true;
  effect.startColor = glm::mix(colour, rgb(1, 1, 1), 0.4f);
  effect.startSize = 3.0f;
  effect.startSpeed = 18.0f;
  effect.startLifetime = 1.8f;
  effect.emissionRate = 10.0f;
  effect.shapeRadius = 10.0f;
  effect.shapeAngle = 10.0f;
  effect.gravity = {0, 6, 0};
  effect.seed = static_cast<std::uint32_t>(level + 1);
  vis.particle[i] = &effect;
}

void buildPathLine(GameObject& root, int level, const MapData& d, MapsManager& maps, const AnimControllerRef& line) {
  const glm::vec2 a = d.levels[static_cast<std::size_t>(level)];
  const glm::vec2 b = d.levels[static_cast<std::size_t>(level + 1)];
  GameObject& object = root.createChild("Line" + std::to_string(level));
  // The dots are stored relative to the first level's ground point, so scaling the object draws
  // them out of that level. The zero scale below matches the line controller's "idle".
  const glm::vec3 origin = d.terrain.ground(a);
  object.transform().position = origin;
  object.transform().scale = glm::vec3(0.0f);
  Mesh dots;
  const float length = glm::length(b - a);
  // One step about every 13 units. A path of 200 has 15 steps of 13.3; dots nearer than 26 to
  // either marker are dropped, so k 1 and 14 go and 12 dots remain. A path shorter than about 52
  // ends up with none.
  const int count = std::max(2, static_cast<int>(length / 13.0f));
  // The path has the colour of the level it leads to, so the line into a new stage already shows
  // that stage's colour.
  const glm::vec4 colour = glm::mix(stageColour(MapsManager::stageOfLevel(level + 1)), rgb(1, 1, 1), 0.35f);
  for (int k = 1; k < count; ++k) {
    const glm::vec2 p = a + (b - a) * (static_cast<float>(k) / static_cast<float>(count));
    if (glm::length(p - a) < 26.0f || glm::length(p - b) < 26.0f) continue;
    // Each dot samples the ground for itself, so the line follows the hills between its ends. The
    // lift of 3 equals the dot's radius and rests it on the surface.
    const glm::vec3 at = d.terrain.ground(p) + glm::vec3(0, 3.0f, 0) - origin;
    geometry::append(dots, *geometry::sphere(3.0f, 8, 6, colour), glm::translate(glm::mat4(1.0f), at));
  }
  Material glow;
  glow.emission = glm::vec3(0.45f);
  glow.glossiness = 0.5f;
  shrinkToFit(dots);
  object.addComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(dots)), glow).castShadows = false;
  maps.world_line[static_cast<std::size_t>(level)] = &object.addComponent<Animator>(line);
}

void buildArrow(GameObject& root, int index, const Arrow& arrow, const Terrain& t, StageVisibilityDetail& vis,
                const AnimControllerRef& controller) {
  GameObject& object = root.createChild("Arrow" + std::to_string(index));
  object.transform().position = t.ground(arrow.at) + glm::vec3(0, 20, 0);
  const glm::vec2 dir = arrow.toward - arrow.at;
  // The arrow is modelled along +z, so the angle is taken as atan2 of x over z: a direction of
  // pure +x gives 90 degrees. If both points are the same, the angle is 0 and the arrow faces +z.
  object.transform().rotation = glm::angleAxis(std::atan2(dir.x, dir.y), glm::vec3(0, 1, 0));
  Animator& anim = markerPart(object, "Arrow", glm::vec3(0.0f), controller);
  // The index alone decides the kind: 0 to 6 are gold and lead to stages 1 to 7, 7 to 13 are blue
  // and lead back. Arrow 2 opens stage 3, arrow 9 stage 2.
  const bool forward = index < 7;
  const glm::vec4 colour = forward ? rgb(1.0f, 0.8f, 0.25f) : rgb(0.55f, 0.8f, 1.0f);
  // An arrow lying along +z: a shaft and a head.
  Mesh shape;
  // Turns the y axis onto +z. In the products below the part is laid down first and then moved, so
  // the offsets run along the arrow's length.
  const glm::mat4 lying = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(1, 0, 0));
  geometry::append(shape, *geometry::cylinder(4.5f, 24.0f, 12, colour), glm::translate(glm::mat4(1.0f), {0, 0, -14}) * lying);
  geometry::append(shape, *geometry::cone(12.0f, 20.0f, 16, colour), glm::translate(glm::mat4(1.0f), {0, 0, 10}) * lying);
  Material paint;
  paint.glossiness = 0.6f;
  paint.emission = glm::vec3(0.25f);
  anim.gameObject().addComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(shape)), paint);
  auto& collider = anim.gameObject().addComponent<SphereCollider>();
  collider.radius = 26.0f;
  collider.isTrigger = true;
  const int target = forward ? index + 1 : index - 7;  // arrows 7..13 lead back to stages 0..6
  anim.gameObject().addComponent<StageSelection>().stage_index = target;
  // The sphere keeps its default centre, and the ring's size of 52 equals its diameter.
  addFocusRing(anim.gameObject(), collider.center, 52.0f);
  vis.world_arrow[static_cast<std::size_t>(index)] = &anim;
}

// ---- pages ---------------------------------------------------------------------------------

void buildMapPage(GameObject& page) {
  // The page's name text and its two buttons are handed to this panel, which is also the target of
  // the buttons' calls.
  auto& panel = page.addComponent<MapStagePanel>();
  // Below the status bar along the top of the hub.
  ui::backdrop(page, 640, 134, {620, 88});
  ui::localized(page, "Title", "map_title", 640, 110, 22).color = ui::kGold;
  panel.stageName = &ui::localized(page, "StageName", "map_stg0", 640, 146, 34);
  panel.stageName->bold = true;
  panel.previous = &ui::button(page, "StagePrev", nullptr, 376, 134, panel, "previousStage", {72, 64});
  // The button is created without a text id, since "<" needs no translation, so its label is added
  // by hand.
  ui::label(panel.previous->gameObject(), "Label", 0, -2, 40).text = "<";
  panel.next = &ui::button(page, "StageNext", nullptr, 904, 134, panel, "nextStage", {72, 64});
  ui::label(panel.next->gameObject(), "Label", 0, -2, 40).text = ">";
  ui::localized(page, "Hint", inputWording(page.scene().engine(), "map_tap_hint").c_str(), 640, 684, 24).color = rgb(1, 1, 1, 0.85f);
}

void buildLevelPage(GameObject& page, int level, MapsManager& maps, const std::optional<std::array<bool, 20>>& missions) {
  const auto i = static_cast<std::size_t>(level);
  // All buttons of the page pass the level as their one argument, so a single set of MapsManager
  // operations serves every page.
  const CallArgs index({std::to_string(level)});
  // Levels 0 and kLevels - 1 have no rival and no mission. For them the test below stops early, so
  // no course file is read; nor is one read when the caller supplies the mission table.
  const bool racing = level != 0 && level != MapsManager::kLevels - 1;  // rival and mission levels
  // The mission mode is offered only where the level's course holds a mission.
  const bool mission = racing && (missions ? (*missions)[i]
                                           : readCourseMission(dataFile("courses") / ("level_" + twoDigits(level) + ".json")).has_value());
  maps.missionOffered[i] = mission;
  ui::backdrop(page, 350, 402, {620, 624}, rgb(0.06f, 0.08f, 0.12f, 0.94f));

  auto& number = ui::label(page, "Number", 104, 136, 52);
  number.text = level == 0 ? "T" : twoDigits(level);
  number.color = stageColour(MapsManager::stageOfLevel(level));
  number.bold = true;
  ui::localized(page, "Caption", "map_level", 380, 116, 22).color = rgb(0.75f, 0.8f, 0.88f);
  auto& name = ui::localized(page, "Name", mapLevelNameId(level).c_str(), 380, 152, 36);
  name.bold = true;

  // The best time with its medal.
  GameObject& time = page.createChild("Time");
  // Children of the panel are placed from its centre, so the medal at -205 stands at x 145 on the
  // canvas.
  ui::place(time, 350, 250, {540, 104});
  time.addComponent<UiImage>(kPanelDark, "rounded");
  maps.map_detail_time[i] = &time.addComponent<Animator>(timePanelController());
  maps.map_detail_time_medal[i] = &ui::image(time, "Medal", "ring", -205, 0, rgb(0.6f, 0.62f, 0.66f), {78, 78});
  ui::localized(time, "Caption", "res_best", 10, -26, 24).color = rgb(0.8f, 0.84f, 0.9f);
  auto& best = ui::label(time, "Value", 10, 20, 44);
  best.text = "--:--.--";
  best.bold = true;
  // The text has its own animator, apart from the panel's, because "new" changes the text's colour
  // while "green" and "yellow" change the panel's.
  maps.map_detail_time_text_anim[i] = &best.gameObject().addComponent<Animator>(timeTextController());

  // Artifact, rival and mission.
  auto badge = [&](const char* objectName, float x, const char* sprite, glm::vec4 colour, const char* title,
                   const char* status, MapsManager::PerLevel<Animator>& anims, MapsManager::PerLevel<UiText>& texts) {
    // The arrays come in by reference, so the same steps can register the animator and the status
    // text under whichever kind of badge is built.
    GameObject& b = page.createChild(objectName);
    ui::place(b, x, 380, {170, 130});
    b.addComponent<UiImage>(kBadgeIdle, "rounded");
    anims[i] = &b.addComponent<Animator>(badgeController());
    ui::image(b, "Icon", sprite, 0, -34, colour, {44, 44});
    ui::localized(b, "Title", title, 0, 10, 22).bold = true;
    texts[i] = &ui::localized(b, "Status", status, 0, 42, 20);
  };
  if (racing) {
    badge("ArtifactPanel", 165, "star", rgb(0.8f, 0.5f, 1.0f), "map_artifact", "map_art_missing", maps.map_detail_artifact,
          maps.map_detail_artifact_text);
    badge("RivalPanel", 350, "circle", rgb(0.95f, 0.3f, 0.26f), "map_enemy", "Not_done", maps.map_detail_enemy,
          maps.map_detail_enemy_text);
    // Without a mission the third place stays empty and this level's spec slots are not filled, so
    // code using them has to ask missionOffered or test the pointer first.
    if (mission)
      badge("MissionPanel", 535, "ring", rgb(1.0f, 0.62f, 0.18f), "map_mission", "Not_done", maps.map_detail_spec,
            maps.map_detail_spec_text);
  } else {
    // With no rival beside it, the artifact panel moves to the middle place at 350.
    badge("ArtifactPanel", 350, "star", rgb(0.8f, 0.5f, 1.0f), "map_artifact", "map_art_missing", maps.map_detail_artifact,
          maps.map_detail_artifact_text);
  }

  // The race buttons.
  UiButton& play = ui::button(page, "Play", "map_play", 350, 498, maps, "loadMap", index, {420, 84});
  play.gameObject().getComponent<UiImage>()->color = rgb(0.16f, 0.52f, 0.3f, 0.96f);
  // The caption is used without a check, so this button has to keep a text id that gives it a
  // "Label" child. The animator goes on the caption's own object because its track fades the
  // text's alpha.
  GameObject* caption = play.gameObject().findChild("Label");
  maps.but_play_text[i] = caption->getComponent<UiText>();
  maps.but_play_text[i]->size = 36;
  maps.but_play_text[i]->bold = true;
  caption->addComponent<Animator>(captionController());
  if (racing) {
    maps.but_enemy[i] = &ui::button(page, "Rival", "map_enemy", 230, 586, maps, "loadMapEnemy", index, {228, 66});
    // Rival, mission and leaderboard buttons start disabled and have to be enabled later; the play
    // button is left as created.
    maps.but_enemy[i]->interactable = false;
  }
  if (mission) {
    maps.but_spec[i] = &ui::button(page, "Mission", "map_mission", 470, 586, maps, "loadMapSpec", index, {228, 66});
    maps.but_spec[i]->interactable = false;
  }
  maps.but_leaders[i] = &ui::button(page, "Leaders", "map_leaders", 350, 660, maps, "showLeaderboard", index, {300, 56});
  maps.but_leaders[i]->interactable = false;
  UiButton& close = ui::button(page, "Close", nullptr, 616, 128, maps, "closeMap", index, {68, 68});
  close.closesPage = true;
  ui::label(close.gameObject(), "X", 0, 0, 34).text = "X";

  // Over the race buttons while the level's course cannot be raced, with the reason.
  GameObject& note = page.createChild("Unavailable");
  // Spans y 450 to 634, over the play button at 456 to 540 and the row at 553 to 619. As a raycast
  // target it also takes the taps meant for them, so it must be inactive whenever the level can be
  // raced.
  ui::place(note, 350, 542, {520, 184});
  note.addComponent<UiImage>(rgb(0.36f, 0.1f, 0.1f, 0.97f), "rounded").raycastTarget = true;
  ui::localized(note, "Title", "map_unavailable", 0, -56, 28).bold = true;
  UiText& why = ui::label(note, "Reason", 0, 20, 20);
  why.gameObject().getComponent<RectTransform>()->sizeDelta = {490, 110};
  note.setActive(false);
  maps.unavailable[i] = &note;
  maps.unavailable_text[i] = &why;
}

}  // namespace

void addWorldMap(MenuScene& menu) {
  // The data is read before anything is created, so a bad file throws without leaving half a map
  // in the scene.
  const MapData d = loadMapData();
  GameObject& root = menu.world.createChild("WorldMap");
  // Both components must exist before the builders run, since these fill in their arrays level by
  // level and name `maps` as the target of the buttons.
  auto& vis = root.addComponent<StageVisibilityDetail>();
  auto& maps = root.addComponent<MapsManager>();
  maps.pages = &menu.pages;
  // The order is gold, silver, bronze and then the grey ring for no medal.
  maps.medal_sprites = {MapsManager::MedalSprite{"circle", ui::kGold}, MapsManager::MedalSprite{"circle", ui::kSilver},
                        MapsManager::MedalSprite{"circle", ui::kBronze},
                        MapsManager::MedalSprite{"ring", rgb(0.6f, 0.62f, 0.66f)}};

  buildScenery(root, d);
  // Controllers are shared by all objects of a kind, so changing a state afterwards affects each
  // of them.
  const auto marker = markerController(false);
  const auto arrow = markerController(true);
  const auto line = lineController();
  GameObject& markers = root.createChild("Markers");
  for (int level = 0; level < MapsManager::kLevels; ++level)
    buildLevelMarker(markers, level, d.terrain.ground(d.levels[static_cast<std::size_t>(level)]), maps, vis, marker);
  GameObject& paths = root.createChild("Paths");
  // Each line needs a level after it, so there is one line fewer than there are levels.
  for (int level = 0; level + 1 < MapsManager::kLevels; ++level) buildPathLine(paths, level, d, maps, line);
  GameObject& arrows = root.createChild("Arrows");
  for (int k = 0; k < StageVisibilityDetail::kArrows; ++k)
    buildArrow(arrows, k, d.arrows[static_cast<std::size_t>(k)], d.terrain, vis, arrow);

  for (const auto& [name, pose] : d.poses) menu.camera.addPose(name, pose.position, pose.target);

  // Missing pages are skipped here. For a level without its page the markers still exist, but
  // MapsManager's detail slots for that level stay unfilled.
  if (GameObject* page = menu.page[MenuGame::kMapPage]) buildMapPage(*page);
  for (int level = 0; level < MapsManager::kLevels; ++level)
    if (GameObject* page = menu.page[static_cast<std::size_t>(MenuGame::kFirstLevelPage + level)])
      buildLevelPage(*page, level, maps, menu.missionLevels);
}

}  // namespace rb
