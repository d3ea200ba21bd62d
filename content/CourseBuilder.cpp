// Builds a race scene from a course: track, walls, terrain, scenery, the game-over zones, the
// placed objects, the start place with the ball, and a camera. See CourseBuilder.h for the
// objects it makes.
#include "content/CourseBuilder.h"

#include "content/CourseFileCheck.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <regex>

#include "content/course/CourseLight.h"
#include "content/course/CourseScene.h"
#include "content/course/PlacedKinds.h"
#include "content/course/PlacedLooks.h"
#include "content/course/Shapes.h"
#include "content/course/TrackMeshes.h"
#include "race/ball/ProtectionShield.h"
#include "race/ball/player_protected.h"
#include "platform/core/DataRoot.h"
#include "platform/core/Engine.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WorldScale.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

namespace rb {

namespace {

// A small deterministic generator for scenery placement (the same course on every machine).
class Scatter {
 public:
  // The product wraps in 32 bits. Seed 0 gives state 1, because a xorshift started at 0 would stay
  // at 0 for good.
  explicit Scatter(unsigned seed) : state_(seed * 2654435761u + 1u) {}
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Keeps the low 24 bits, which a float holds exactly, so the result is at least 0 and stays
    // below 1: the largest is 16777215 / 16777216.
    return static_cast<float>(state_ & 0xffffffu) / static_cast<float>(0x1000000);
  }
  float range(float lo, float hi) { return lo + (hi - lo) * next(); }

 private:
  std::uint32_t state_;
};

// Joins a part onto a growing mesh. The part's indices count from its own first vertex, so they
// are moved up by the vertices already there: with 100 present, index 2 becomes 102. The base must
// be read before the positions are added.
void append(Mesh& into, const Mesh& part, const glm::vec3& offset) {
  const auto base = static_cast<std::uint32_t>(into.positions.size());
  for (const glm::vec3& p : part.positions) into.positions.push_back(p + offset);
  into.normals.insert(into.normals.end(), part.normals.begin(), part.normals.end());
  into.colors.insert(into.colors.end(), part.colors.begin(), part.colors.end());
  for (std::uint32_t i : part.indices) into.indices.push_back(base + i);
}

// texture: a procedural surface ("track", "grass", "rock") that multiplies the vertex colours.
GameObject& meshObject(Scene& scene, std::string name, MeshRef mesh, bool solid, std::string texture,
                       float friction = 0.6f) {
  GameObject& object = scene.createObject(std::move(name));
  Material material;
  material.texture = std::move(texture);
  object.addComponent<MeshRenderer>(mesh, material);
  // An empty mesh keeps its renderer but gets no collider, even when solid is asked for.
  if (solid && mesh->triangleCount() > 0) {
    auto& collider = object.addComponent<MeshCollider>();
    collider.mesh = mesh;
    collider.friction = friction;
  }
  return object;
}

// Rotation that turns -z onto the track's direction, then yaw degrees about +y.
glm::quat facing(const glm::vec3& forward, float yawDegrees) {
  // Only the heading is used, so objects stay upright on slopes. Forward (0, 0, -1) gives 0
  // degrees, and (1, 0, 0) gives -90, which turns -z onto +x.
  const float heading = std::atan2(-forward.x, -forward.z);
  return glm::angleAxis(heading + glm::radians(yawDegrees), glm::vec3(0, 1, 0));
}

// Pairs a scene object with the entry it came from, for the kind hooks. The entry is a pointer
// into the course's object list, so that list must not change while this is in use.
struct Built {
  GameObject* object;
  const PlacedObject* placed;
};

// Does one build: all() runs once and the accessors then hand its results to the hooks. It borrows
// everything it is given, including a scale that is local to CourseBuilder::build, so it must not
// outlive that call.
class Build {
 public:
  Build(Scene& scene, CourseScene& course, const WorldScale& scale)
      : scene_(scene), course_(course), path_(course.path()), spec_(course.course()), scale_(scale) {}

  // Makes the objects in a fixed order. The totals per kind must be complete before the first name
  // is chosen, because a lone object goes without a number.
  void all() {
    environment();
    track();
    scenery();
    layGameOverZones();
    // Names: the file's id, else the kind when it is the only one of its kind, else kind_N.
    std::map<std::string, int, std::less<>> total;
    std::map<std::string, int, std::less<>> seen;
    for (const PlacedObject& placed : spec_.objects) ++total[placed.kind];
    for (const PlacedObject& placed : spec_.objects) {
      // Objects with an id are counted too, so the number is the place within the kind: if the
      // first of two has an id, the second is still kind_1.
      const int n = seen[placed.kind]++;
      std::string name = !placed.id.empty() ? placed.id
                         : total[placed.kind] == 1 ? placed.kind
                                                   : placed.kind + "_" + std::to_string(n);
      // Kept in file order, which is the order the kind hooks later run in.
      built_.push_back({&placedObject(placed, std::move(name)), &placed});
    }
    startAndBall();
    camera();
  }

  const std::vector<Built>& built() const { return built_; }
  const std::vector<GameObject*>& gameOverZones() const { return zones_; }
  // Null until all() has made the ball.
  GameObject* ball() const { return ball_; }

 private:
  // The course's light replaces the scene's before anything runs, so the race's own effects
  // start from it.
  void environment() {
    scene_.createObject("environment").addComponent<CourseEnvironment>(spec_.look);
    applyCourseLight(spec_.look, RenderSettings::of(scene_));
  }

  void track() {
    const TrackSpec& t = spec_.track;
    meshObject(scene_, "track", makeTrackSurface(path_, t, spec_.look), true, "track");
    // Side 1 is the left and -1 the right, as in the terrain and scenery placement.
    for (int side : {1, -1}) {
      MeshRef wall = makeWall(path_, t, spec_.look, side);
      // A side whose mesh comes out empty gets no object, so code that looks up a wall by name
      // must cope with finding none. The wall's friction is 0.2 against the default 0.6.
      if (wall->triangleCount() > 0) meshObject(scene_, side > 0 ? "wall_left" : "wall_right", wall, true, "rock", 0.2f);
      MeshRef terrain = makeTerrain(path_, spec_.terrain, spec_.look, side);
      if (terrain->triangleCount() > 0)
        meshObject(scene_, side > 0 ? "terrain_left" : "terrain_right", terrain, spec_.terrain.solid, "grass");
    }
    // The run-out ends at a wall, so a finished ball stays on the course.
    const PathSample end = path_.samples().back();
    GameObject& stop = scene_.createObject("track_end");
    // The centre is 100 up and the box 300 high, so on level track it reaches from 50 below the
    // surface to 250 above. It is also 50 wider than the track on each side.
    stop.transform().position = end.centre + end.up * 100.0f;
    stop.transform().rotation = facing(end.forward, 0.0f);
    const glm::vec3 size{end.width + 100.0f, 300.0f, 60.0f};
    stop.addComponent<BoxCollider>().size = size;
    Material material;
    stop.addComponent<MeshRenderer>(shapes::box(size, {spec_.look.color("wall", {0.55f, 0.42f, 0.30f}), 1.0f}), material);
  }

  // The visibility the player chose, as the renderer's preset in force when the course is built.
  float sceneryDensity() const {
    // Without a quality service the scenery is built in full.
    const auto* quality = scene_.engine().services().find<GraphicsQuality>();
    return quality != nullptr ? quality->preset().sceneryDensity : 1.0f;
  }

  void scenery() {
    const ScenerySpec& counts = spec_.scenery;
    // Without any counts neither the scenery nor the mountains object exists.
    if (counts.trees + counts.rocks + counts.mountains == 0) return;
    Scatter rng(counts.seed);
    // Trees and rocks are merged into this one mesh, so they share one object and one renderer.
    auto mesh = std::make_shared<Mesh>();
    const CourseLook& look = spec_.look;
    const glm::vec4 trunk{look.color("trunk", {0.42f, 0.29f, 0.18f}), 1.0f};
    const glm::vec4 leaves{look.color("foliage", {0.18f, 0.42f, 0.20f}), 1.0f};
    const glm::vec4 rock{look.color("rock", {0.55f, 0.55f, 0.53f}), 1.0f};
    const glm::vec4 mountain{look.color("mountain", {0.45f, 0.48f, 0.55f}), 1.0f};
    const glm::vec4 snow{look.color("snow", {0.95f, 0.96f, 0.98f}), 1.0f};
    // The floor of 1000 keeps the ranges below the right way round on narrow terrain: trees then
    // stand 150 to 850 out from the track's edge.
    const float width = std::max(spec_.terrain.width, 1000.0f);
    // Picks a random place beside the track and returns the point on the ground there. Each call
    // takes three draws in the order along, out, side, and changing that order moves all the
    // scenery of existing courses.
    auto spot = [&](float minOut, float maxOut, float& along, float& out, int& side) {
      along = rng.range(0.0f, path_.length());
      out = rng.range(minOut, maxOut);
      side = rng.next() < 0.5f ? 1 : -1;
      const PathSample p = path_.at(along);
      // The left vector is flattened and made unit length again, so banking does not shorten the
      // distance out. With width 200, out 150 and side -1 the point is 250 to the right of the
      // centre line.
      const glm::vec3 flatLeft = glm::normalize(glm::vec3(p.left.x, 0.0f, p.left.z));
      glm::vec3 point = p.centre + flatLeft * (static_cast<float>(side) * (0.5f * p.width + out));
      point.y = terrainHeight(path_, spec_.terrain, along, out, side);
      return point;
    };
    float sPos = 0, out = 0;
    int side = 1;
    // A lower visibility builds fewer trees and rocks, evenly spread; the random draws stay the
    // same, so the ones that are built stand where they stand at any visibility.
    const float density = sceneryDensity();
    // True when the running total i * density passes a whole number. At density 0.5, i = 0 goes
    // from 0 to 0.5 and is skipped, i = 1 reaches 1 and is built, and so on for every second one;
    // at 1 all are built, at 0 none.
    const auto built = [density](int i) {
      return std::floor(static_cast<float>(i + 1) * density) > std::floor(static_cast<float>(i) * density);
    };
    for (int i = 0; i < counts.trees; ++i) {
      const glm::vec3 at = spot(150.0f, width * 0.85f, sPos, out, side);
      const float h = rng.range(350.0f, 900.0f);
      // Must stay after this tree's last draw, or a skipped tree would shift all the draws that
      // follow.
      if (!built(i)) continue;
      append(*mesh, *shapes::cylinder(h * 0.03f, h * 0.3f, 6, trunk), at);
      // The crown starts at 0.2 h and is 0.8 h tall, so the tree ends at h and the crown hides the
      // top of the 0.3 h trunk.
      append(*mesh, *shapes::cone(h * 0.22f, h * 0.8f, 8, leaves, h * 0.2f), at);
    }
    for (int i = 0; i < counts.rocks; ++i) {
      const glm::vec3 at = spot(80.0f, width * 0.9f, sPos, out, side);
      const float r = rng.range(30.0f, 160.0f);
      // Braces make the three draws run left to right. Inside parentheses their order would be up
      // to the compiler, and the rocks could differ between machines.
      const glm::vec3 shape{rng.range(0.9f, 1.6f), rng.range(0.5f, 0.9f), rng.range(0.9f, 1.5f)};
      if (!built(i)) continue;
      append(*mesh, *shapes::sphere(r, 4, rock, shape), at);
    }
    auto mountains = std::make_shared<Mesh>();
    for (int i = 0; i < counts.mountains; ++i) {
      // Mountains stand at least 1500 beyond the terrain's width and are not thinned by the
      // density.
      const glm::vec3 at = spot(width + 1500.0f, width + 9000.0f, sPos, out, side);
      const float h = rng.range(3000.0f, 9000.0f);
      const float r = h * rng.range(0.8f, 1.3f);
      append(*mountains, *shapes::cone(r, h, 12, mountain, -400.0f), at);
      // The cap shares the mountain's tip: with h 5000 the mountain runs from -400 to 4600
      // relative to the spot, and the cap from 3100 to 4600.
      append(*mountains, *shapes::cone(r * 0.3f, h * 0.3f, 12, snow, h * 0.7f - 400.0f), at);
    }
    shrinkToFit(*mesh);
    scene_.createObject("scenery").addComponent<MeshRenderer>(mesh, Material{});
    if (mountains->positions.empty()) return;
    // A mountain's slopes can reach over the track: seen from under them they are back faces and
    // not drawn, so the shadow they would cast there comes from nothing the player sees.
    shrinkToFit(*mountains);
    scene_.createObject("mountains").addComponent<MeshRenderer>(mountains, Material{}).castShadows = false;
  }

  void layGameOverZones() {
    GameObject& root = scene_.createObject("game_over");
    const auto& samples = path_.samples();
    constexpr std::size_t kChunk = 12;
    int n = 0;
    // Neighbouring zones share a sample, so there is no gap between them: 30 samples give 0 to 12,
    // 12 to 24 and 24 to 29. Testing i + 1 avoids the unsigned wrap that size() - 1 would have on
    // an empty path.
    for (std::size_t i = 0; i + 1 < samples.size(); i += kChunk) {
      const std::size_t last = std::min(i + kChunk, samples.size() - 1);
      // The lift is taken off each height, so a raised stretch does not pull the zone up with it.
      float minY = samples[i].centre.y - samples[i].lift;
      float widest = 0.0f;
      for (std::size_t k = i; k <= last; ++k) {
        minY = std::min(minY, samples[k].centre.y - samples[k].lift);
        widest = std::max(widest, samples[k].width);
      }
      const glm::vec3 a = samples[i].centre;
      const glm::vec3 b = samples[last].centre;
      const float length = glm::length(glm::vec2(b.x - a.x, b.z - a.z));
      // Below the lowest point of the stretch by the terrain's drop and a margin that grows with
      // the track. With minY 0, drop 300 and widest 400 the top is at -630, and the 1000 high box
      // reaches down to -1630.
      const float top = minY - spec_.terrain.drop - 250.0f - widest * 0.2f;
      GameObject& zone = root.createChild("game_over_zone_" + std::to_string(n++));
      zone.setTag("GameOver");
      zone.transform().position = {(a.x + b.x) * 0.5f, top - 500.0f, (a.z + b.z) * 0.5f};
      zone.transform().rotation = facing(glm::normalize(b - a), 0.0f);
      auto& box = zone.addComponent<BoxCollider>();
      box.isTrigger = true;
      // The extra 600 of length lets each zone reach 300 past both ends, which covers the wedge
      // that opens between two zones where the track bends.
      box.size = {widest + 2.0f * spec_.terrain.width + 4000.0f, 1000.0f, length + 600.0f};
      zones_.push_back(&zone);
    }
  }

  // The message reads file:line: kind: reason, so that the entry can be found in the course file.
  [[noreturn]] void fail(const PlacedObject& placed, const std::string& what) const {
    throw CourseError(spec_.file + ":" + std::to_string(placed.line) + ": " + placed.kind + ": " + what);
  }

  // Turns one entry into an object with its tag, layer, transform, collider and look. The kind
  // must be a known one, since the lookup's result is used without a check.
  GameObject& placedObject(const PlacedObject& placed, std::string name) {
    const KindSpec& kind = *findKind(placed.kind);
    if (!placed.at && placed.s > path_.length())
      fail(placed, "\"s\" is beyond the end of the track (expected at most " +
                       std::to_string(static_cast<int>(path_.length())) + ")");
    if (placed.kind == "finish_line" && placed.s <= course_.startDistance())
      fail(placed, "expected the finish line after the start gate");
    GameObject& object = scene_.createObject(std::move(name));
    object.setTag(std::string(kind.tag));
    // Chosen by the tag, not the kind, so any kind that carries a breakable tag can be passed by
    // the balls that ignore this layer.
    if (kind.tag == "breakWall" || kind.tag == "breakWall_rock") object.setLayer(kObstacleLayer);
    object.addComponent<CoursePlaced>(placed);
    // An object given by world position is projected onto the path, so that a zone without a size
    // still gets the track width nearest to it.
    const PathSample at = path_.at(placed.at ? path_.project(*placed.at).s : placed.s);
    // For spheres the kind's size.x serves as the default radius.
    float radius = placed.radius.value_or(kind.size.x);
    glm::vec3 size = placed.size.value_or(kind.size);
    if (!placed.size && kind.size.x == 0.0f) size.x = at.width;  // zones span the track
    if (placed.at) {
      object.transform().position = *placed.at;
      // Here the yaw is measured from the world's axes, and neither x, y nor the sphere lift
      // applies. Objects placed by s turn relative to the track instead.
      object.transform().rotation = glm::angleAxis(glm::radians(placed.yaw), glm::vec3(0, 1, 0));
    } else {
      // A sphere rests on the surface, but a laser mine sits on it inside its wide arming zone.
      const bool sphere = (kind.shape == KindShape::TriggerSphere || kind.shape == KindShape::SolidSphere) &&
                          kind.look != KindLook::LaserMine;
      // Raises a sphere's centre to at least its radius: with radius 20, a y of 0 becomes 20 while
      // a y of 50 stays.
      const float lift = sphere ? std::max(placed.y, radius) : placed.y;
      object.transform().position = path_.surfacePoint(placed.s, placed.x, lift);
      object.transform().rotation = facing(at.forward, placed.yaw);
    }
    switch (kind.shape) {
      case KindShape::None:
        break;
      case KindShape::TriggerBox:
      case KindShape::SolidBox: {
        auto& box = object.addComponent<BoxCollider>();
        box.size = size;
        // Puts the object's origin at the middle of the box's base: a height of 40 gives centre
        // 20, so the box stands from 0 to 40.
        box.center = {0, size.y * 0.5f, 0};
        box.isTrigger = kind.shape == KindShape::TriggerBox;
        break;
      }
      case KindShape::TriggerSphere:
      case KindShape::SolidSphere: {
        auto& sphere = object.addComponent<SphereCollider>();
        sphere.radius = radius;
        sphere.isTrigger = kind.shape == KindShape::TriggerSphere;
        break;
      }
    }
    if (kind.kind == "loose_body") object.addComponent<Rigidbody>().mass = placed.params.value("mass", 5.0f);
    // Kinematic, so gravity does not move the rock until this is switched off.
    if (kind.kind == "falling_rock") object.addComponent<Rigidbody>().setKinematic(true);
    // Needs the object's transform in place already, because the points are set in world space
    // under it.
    if (kind.kind == "enemy_path") enemyPath(object, placed);
    addPlacedLook(object, kind, placed, size, radius, spec_.look);
    return object;
  }

  // The path's points as children "point_N", in order: [s, x] pairs or {"at": [x, y, z]}.
  void enemyPath(GameObject& object, const PlacedObject& placed) {
    int n = 0;
    // A missing "points" entry makes at() throw, which ends the build.
    for (const auto& p : placed.params.at("points")) {
      glm::vec3 at;
      if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number()) {
        // Raised by one ball radius, so that a ball centred on the point touches the track. The
        // world form below is taken as given.
        at = path_.surfacePoint(p[0].get<float>(), p[1].get<float>(), scale_.ballRadius);
      } else if (p.is_object() && p.contains("at") && p.at("at").is_array() && p.at("at").size() == 3) {
        at = {p.at("at")[0].get<float>(), p.at("at")[1].get<float>(), p.at("at")[2].get<float>()};
      } else {
        fail(placed, "point " + std::to_string(n) + ": expected [s, x] or {\"at\": [x, y, z]}, got " + p.dump());
      }
      GameObject& point = object.createChild("point_" + std::to_string(n++));
      // The parent has its own position and rotation, so a local position would put the point
      // elsewhere.
      point.setWorldPosition(at);
    }
  }

  void startAndBall() {
    const float s = course_.startDistance();
    const PathSample at = path_.at(s);
    GameObject& place = scene_.createObject("start_place");
    // The ball's centre goes one radius out along the track's own up, so it touches the surface on
    // a slope too.
    place.transform().position = at.centre + at.up * scale_.ballRadius;
    place.transform().rotation = facing(at.forward, 0.0f);
    GameObject& ball = scene_.createObject("ball");
    ball.setTag("Player");
    ball.transform().position = place.transform().position;
    auto& sphere = ball.addComponent<SphereCollider>();
    sphere.radius = scale_.ballRadius;
    auto& body = ball.addComponent<Rigidbody>();
    body.mass = scale_.ballMass;
    body.maxAngularVelocity = scale_.maxAngularVelocity;
    // Sweeps the ball's movement, so at high speed it does not skip through a thin collider
    // between two physics steps.
    body.continuousCollision = true;
    // Holds the ball at the start, out of gravity's reach, until the body is made dynamic.
    body.setKinematic(true);
    ball_ = &ball;
  }

  void camera() {
    const float s = course_.startDistance();
    const PathSample behind = path_.at(std::max(0.0f, s - 600.0f));
    const glm::vec3 target = path_.at(s + 400.0f).centre;
    GameObject& cam = scene_.createObject("Main Camera");
    cam.setTag("MainCamera");
    // Makes up for a start less than 600 from the path's beginning: at s = 200 the sample is taken
    // at 0 and the camera moves back another 400 in a straight line.
    cam.transform().position = behind.centre + glm::vec3(0, 250, 0) - behind.forward * (s < 600.0f ? 600.0f - s : 0.0f);
    cam.transform().rotation = glm::quatLookAt(glm::normalize(target - cam.transform().position), glm::vec3(0, 1, 0));
    cam.addComponent<Camera>();
  }

  Scene& scene_;
  CourseScene& course_;
  const CoursePath& path_;
  const Course& spec_;
  const WorldScale& scale_;
  std::vector<Built> built_;
  std::vector<GameObject*> zones_;
  GameObject* ball_ = nullptr;
};

}  // namespace

// Null hooks are allowed and give a course with its objects but no added behaviour.
CourseBuilder::CourseBuilder(std::shared_ptr<const CourseHooks> hooks) : hooks_(std::move(hooks)) {}

// Sets the layer rules, builds all the objects and only then runs the hooks, so a hook can find
// any object of the course.
void CourseBuilder::build(Scene& scene, Course course) const {
  const WorldScale* service = scene.engine().services().find<WorldScale>();
  // Copied, with the default scale when the engine offers none.
  const WorldScale scale = service ? *service : WorldScale{};
  if (PhysicsWorld* world = PhysicsWorld::of(scene)) {
    world->setLayersCollide(kUnbreakableBallLayer, kObstacleLayer, false);
    world->setLayersCollide(kReplayBallLayer, kPlayerOnlyLayer, false);
    // A protected ball passes breakable obstacles; its protection sphere meets nothing else.
    world->setLayersCollide(player_protected::kProtectedLayer, kObstacleLayer, false);
    for (int layer = 0; layer < kLayerCount; ++layer)
      world->setLayersCollide(ProtectionShield::kShieldLayer, layer, layer == kObstacleLayer);
  }
  GameObject& root = scene.createObject("course");
  // The component owns the course from here on. The builder's references and the entries handed to
  // the hooks point into it, so it must be in place before Build is made.
  auto& courseScene = root.addComponent<CourseScene>(std::move(course));
  Build build(scene, courseScene, scale);
  build.all();
  if (!hooks_) return;
  // Kinds without an entry in the map are left as they are.
  for (const Built& b : build.built())
    if (auto it = hooks_->kinds.find(b.placed->kind); it != hooks_->kinds.end()) it->second(*b.object, *b.placed, courseScene);
  if (auto it = hooks_->kinds.find("game_over_zone"); it != hooks_->kinds.end()) {
    for (GameObject* zone : build.gameOverZones()) {
      // These zones have no entry in the course file, so one is made up with just a kind and a
      // name. It lasts only for this call, so a hook must copy what it wants to keep.
      PlacedObject placed;
      placed.kind = "game_over_zone";
      placed.id = zone->name();
      it->second(*zone, placed, courseScene);
    }
  }
  if (hooks_->addBall) hooks_->addBall(*build.ball(), courseScene);
}

void CourseBuilder::buildFromFile(Scene& scene, const std::filesystem::path& file) const {
  build(scene, loadCourse(file));
}

std::filesystem::path coursesDir() { return dataFile("courses"); }

void registerCourseScenes(Engine& engine, std::shared_ptr<const CourseHooks> hooks, const std::filesystem::path& dir) {
  std::error_code error;
  // A missing folder is not an error: nothing is registered. The error code keeps this test from
  // throwing.
  if (!std::filesystem::is_directory(dir, error)) return;
  // The whole name must match, with exactly two digits: level_05.json is taken, level_5.json and
  // level_100.json are not.
  const std::regex levelFile(R"(level_\d\d\.json)");
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir, error))
    if (entry.is_regular_file() && std::regex_match(entry.path().filename().string(), levelFile)) files.push_back(entry.path());
  // A directory is listed in no particular order. With two digits in each name, sorting by name
  // gives the order of the levels.
  std::sort(files.begin(), files.end());
  if (files.empty()) return;
  // Kept alive by the scenes' builders, which live as long as the engine that serves it.
  auto check = std::make_shared<CourseFileCheck>();
  engine.services().provide<CourseAvailability>(*check);
  for (const auto& file : files) {
    check->addCourse(file.stem().string(), file);
    // Nothing is read yet. The captured path is opened when the scene is built, so a bad course
    // shows up then and the other scenes stay registered.
    engine.registerScene(file.stem().string(), [file, hooks, check](Scene& scene) {
      try {
        CourseBuilder(hooks).buildFromFile(scene, file);
      } catch (const std::exception& e) {
        scene.engine().log().error("the course " + scene.name() + " is unavailable: " + e.what());
        // The failure is recorded under the scene's name, the same file stem it was added with,
        // and the exception goes no further.
        check->buildFailed(scene.name(), e.what());
      }
    });
  }
}

}  // namespace rb
