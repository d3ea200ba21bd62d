/*
 * Builds the course's falling rocks and the zones that set them off, and registers a builder for
 * each of three object kinds. A "rock_set" reads its "sequence" and fills one of three race
 * components with rocks, which either drop by animation onto a fixed place or fly and break into
 * pieces. A "rock_trigger" finds its set by name and links itself to the set's component. Because
 * the two can be built in either order, the trigger may build the set itself, and the "rock_set"
 * builder skips a set that already has its component.
 */
#include "content/RockSets.h"

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>

#include "audio/SceneSounds.h"
#include "content/CourseBuilder.h"
#include "content/HazardLooks.h"
#include "content/course/CoursePath.h"
#include "content/course/CourseScene.h"
#include "content/course/RockDust.h"
#include "platform/anim/AnimController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "race/hazards/level_05_rocks.h"
#include "race/hazards/level_05_rocks_trigger.h"
#include "race/hazards/level_06_rocks.h"
#include "race/hazards/level_06_trigger1.h"
#include "race/hazards/level_06_trigger2.h"
#include "race/hazards/level_08_rock_fall.h"
#include "race/hazards/level_08_rock_trigger.h"
#include "race/hazards/training_rocks.h"

namespace rb {

namespace {

// Used for entries without a "radius" and for a "falling_rock" that has no sphere collider.
constexpr float kRockRadius = 90.0f;
constexpr float kDrop = 1500.0f;     // how far above its place a scripted rock starts
constexpr float kFallSeconds = 1.1f;  // a scripted rock's drop

// A rock that drops from `drop` above its place onto it, tumbling, when its state plays; with
// `dustCue` the drop sends "startDust" as it begins (level 5's slide starts its dust itself).
AnimControllerRef dropController(std::string_view state, float drop, bool dustCue) {
  auto c = std::make_shared<AnimController>();
  c->name = "rock_drop";
  c->defaultState = "idle";
  // Idle has no curves, so the rock stays at the raised position droppingRock gave it until the
  // drop plays.
  c->states.push_back({"idle", 0.0f, false, {}, {}});
  // The height keys follow a free fall, where the distance fallen grows with the square of time:
  // at half the time a quarter is gone, at 0.8 of it 64 percent. A drop of 1500 passes 1125 at
  // 0.55 seconds and 540 at 0.88, and ends at 0 at 1.1.
  const float t = kFallSeconds;
  c->states.push_back({std::string(state), t, false,
                       {{"position.y", {{0.0f, drop}, {t * 0.5f, drop * 0.75f}, {t * 0.8f, drop * 0.36f}, {t, 0.0f}}},
                        {"rotation.x", {{0.0f, 0.0f}, {t, 300.0f}}}},
                       dustCue ? std::vector<AnimEvent>{{0.01f, "startDust"}} : std::vector<AnimEvent>{}});
  return c;
}

// The entry must be a JSON object, since value() throws on other kinds. That is why rockSet08
// sorts out its null entries first.
float rockRadius(const nlohmann::json& entry) { return entry.value("radius", kRockRadius); }

// Where a rock of a set comes to rest: by "s" and "x" on the track, or at "at".
glm::vec3 restingPlace(const nlohmann::json& entry, const CoursePath& path, float radius) {
  // "at" is used as it stands, as the rock's centre, with no radius added. If it is not an array
  // of three, the rock falls back to its place on the track.
  if (entry.contains("at") && entry.at("at").is_array() && entry.at("at").size() == 3)
    return {entry.at("at")[0].get<float>(), entry.at("at")[1].get<float>(), entry.at("at")[2].get<float>()};
  // The centre is lifted by the radius so that the rock lies on the surface: with the default
  // radius and no "y" it is 90 units up.
  return path.surfacePoint(entry.value("s", 0.0f), entry.value("x", 0.0f), radius + entry.value("y", 0.0f));
}

// Makes the rock a solid obstacle. The body is kinematic, so the animation alone moves it and
// neither gravity nor a hit can push it off its path.
void obstacle(GameObject& rock, float radius) {
  rock.setTag("breakWall_rock");
  rock.setLayer(kObstacleLayer);
  rock.addComponent<SphereCollider>().radius = radius;
  rock.addComponent<Rigidbody>().setKinematic(true);
}

// Pointers to components that belong to the rock's object. Both are set for every rock
// droppingRock returns.
struct DroppingRock {
  Animator* anim;
  ParticleSystem* dust;
};

// A rock of level_05 or level_06: an anchor at its place, the rock above it that drops.
DroppingRock droppingRock(GameObject& set, int index, const nlohmann::json& entry, std::string_view state,
                          bool dustCue, CourseScene& course) {
  const float radius = rockRadius(entry);
  const float drop = entry.value("drop", kDrop);
  // The anchor is an object of the scene and not a child of the set, so the set's own position and
  // rotation do not shift the rocks.
  GameObject& anchor = set.scene().createObject(set.name() + "_rock_" + std::to_string(index));
  anchor.setWorldPosition(restingPlace(entry, course.path(), radius));
  GameObject& rock = anchor.createChild("rock");
  // The drop animates the local height down to 0, which is the anchor. That is why one set of
  // curves works for any resting place.
  rock.transform().position = {0.0f, drop, 0.0f};
  addRockLook(rock, radius, static_cast<std::uint32_t>(index), course.course().look);
  obstacle(rock, radius);
  auto& anim = rock.addComponent<Animator>(dropController(state, drop, dustCue));
  // The animator starts disabled, so the rock hangs at its height until something enables it.
  anim.setEnabled(false);
  ParticleSystem& dust = addDustTrail(rock, radius, 100 + static_cast<std::uint32_t>(index));
  return {&anim, &dust};
}

// The broken pieces of a rock: dynamic stones, inactive until it breaks.
void addPieces(GameObject& rock, level_08_rock_fall& fall, float radius, const CourseLook& look) {
  // The pieces are children of the rock, so they travel with it while they are inactive. Offsets
  // and sizes scale with the radius: at 90 the pieces have radius 37.8 and the first sits at (45,
  // 18, 0).
  GameObject& pieces = rock.createChild("pieces");
  const glm::vec3 offsets[] = {{0.5f, 0.2f, 0.0f}, {-0.5f, 0.2f, 0.1f}, {0.0f, 0.5f, 0.4f}, {0.1f, 0.1f, -0.5f},
                               {-0.2f, 0.6f, -0.2f}};
  int n = 0;
  for (const glm::vec3& offset : offsets) {
    GameObject& piece = pieces.createChild("piece_" + std::to_string(n));
    piece.transform().position = offset * radius;
    const float r = radius * 0.42f;
    addRockLook(piece, r, static_cast<std::uint32_t>(n++), look);
    piece.setTag("breakWall_rock");
    piece.setLayer(kObstacleLayer);
    piece.addComponent<SphereCollider>().radius = r;
    auto& body = piece.addComponent<Rigidbody>();
    body.mass = 3.0f;
    // The bodies are collected so that the fall can reach them one by one, while the parent object
    // kept below switches them on together.
    fall.rigidRocks.push_back(&body);
  }
  pieces.setActive(false);
  fall.rocks = &pieces;
}

// A rock that flies along `direction` when started and breaks on what it meets.
level_08_rock_fall& breakingRock(GameObject& rock, float radius, const glm::vec3& direction, const CourseLook& look,
                                 std::uint32_t seed) {
  // A direction of almost no length cannot be normalized, so such a rock goes straight down.
  const glm::vec3 dir = glm::length(direction) > 1e-3f ? glm::normalize(direction) : glm::vec3(0, -1, 0);
  // The up vector must not be parallel to the direction, or quatLookAt has no sideways axis to
  // work from. For a nearly vertical path, z takes its place.
  const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  rock.transform().rotation = glm::quatLookAt(dir, up);
  auto& fall = rock.addComponent<level_08_rock_fall>();
  fall.radius = radius;
  // The body, the renderer and the collider are looked up here, not added, so they must be on the
  // rock before this call, as rockSet08 sees to.
  fall.rigidFullRock = rock.getComponent<Rigidbody>();
  fall.meshFullRock = rock.getComponent<MeshRenderer>();
  fall.col = rock.getComponent<Collider>();
  fall.particle = &addDustTrail(rock, radius, seed);
  GameObject& impact = rock.createChild("impact");
  fall.spr_wave = &addImpactDust(impact, radius, seed + 1);
  addPieces(rock, fall, radius, look);
  return fall;
}

// The animators and the dust systems are pushed together, so the same index in both lists means
// the same rock.
void rockSet05(GameObject& set, const nlohmann::json& rocks, CourseScene& course) {
  auto& slide = set.addComponent<level_05_rocks>();
  slide.col = set.getComponent<Collider>();
  slide.sound = &addSceneSound(set, "rocks_falling");
  int i = 0;
  for (const auto& entry : rocks) {
    const DroppingRock rock = droppingRock(set, i++, entry, "anim_bone_rock_go", false, course);
    slide.anim.push_back(rock.anim);
    slide.particle.push_back(rock.dust);
  }
}

void rockSet06(GameObject& set, const nlohmann::json& rocks, CourseScene& course) {
  auto& falls = set.addComponent<level_06_rocks>();
  falls.col = set.getComponent<Collider>();
  int i = 0;
  for (const auto& entry : rocks) {
    const DroppingRock rock = droppingRock(set, i++, entry, "anim_go", true, course);
    falls.anim.push_back(rock.anim);
    // Its dust starts with the drop, on the drop's own cue.
    rock.anim->gameObject().addComponent<RockDust>().dust = rock.dust;
  }
}

void rockSet08(GameObject& set, const nlohmann::json& rocks, CourseScene& course) {
  auto& rain = set.addComponent<level_08_rock_trigger>();
  rain.col = set.getComponent<Collider>();
  int i = 0;
  for (const auto& entry : rocks) {
    const int index = i++;
    // A null entry keeps its slot, so positions in rocks_fall match those in the file. Three
    // entries with a null in the middle give rocks named 0 and 2 with a null pointer between them.
    if (entry.is_null()) {
      rain.rocks_fall.push_back(nullptr);
      continue;
    }
    const float radius = rockRadius(entry);
    const glm::vec3 place = restingPlace(entry, course.path(), radius);
    const float drop = entry.value("drop", kDrop);
    GameObject& rock = set.scene().createObject(set.name() + "_rock_" + std::to_string(index));
    rock.setWorldPosition(place + glm::vec3(0.0f, drop, 0.0f));
    // The renderer starts disabled, so the waiting rock is not seen in the air.
    addRockLook(rock, radius, static_cast<std::uint32_t>(index), course.course().look).setEnabled(false);
    auto& zone = rock.addComponent<SphereCollider>();
    zone.radius = radius;
    // As a trigger, the sphere reports what it meets without pushing it away.
    zone.isTrigger = true;
    rock.addComponent<Rigidbody>().setKinematic(true);
    // The rock already hangs above its place, so the difference is a vector straight down and as
    // long as the drop.
    rain.rocks_fall.push_back(&breakingRock(rock, radius, place - rock.worldPosition(), course.course().look,
                                            200 + static_cast<std::uint32_t>(index)));
  }
}

// An unknown or missing sequence builds nothing and gives no message. A missing "rocks" list still
// gives the component, with no rocks in it.
void rockSet(GameObject& set, const PlacedObject& placed, CourseScene& course) {
  const std::string sequence = placed.params.value("sequence", std::string());
  const nlohmann::json rocks = placed.params.value("rocks", nlohmann::json::array());
  if (sequence == "level_05") rockSet05(set, rocks, course);
  else if (sequence == "level_06") rockSet06(set, rocks, course);
  else if (sequence == "level_08") rockSet08(set, rocks, course);
}

// The training start's rock pile beside the track: it shakes and settles at "anim_rock".
AnimControllerRef pileController() {
  auto c = std::make_shared<AnimController>();
  c->name = "rock_pile";
  c->defaultState = "idle";
  c->states.push_back({"idle", 0.0f, false, {}, {}});
  // The swings shrink from 6 to -1.5 and both curves end at 0, so the pile comes back to exactly
  // where it started and can play again.
  c->states.push_back({"anim_rock", 1.2f, false,
                       {{"rotation.z", {{0.0f, 0.0f}, {0.15f, 6.0f}, {0.35f, -5.0f}, {0.6f, 3.0f}, {0.9f, -1.5f}, {1.2f, 0.0f}}},
                        {"position.y", {{0.0f, 0.0f}, {0.15f, 12.0f}, {0.4f, 0.0f}, {0.6f, 6.0f}, {1.2f, 0.0f}}}},
                       {}});
  c->transitions.push_back({"*", "anim_rock", "anim_rock"});
  return c;
}

// The stones have only a look, no collider or body, so the pile is scenery that does not stop the
// ball.
Animator& rockPile(GameObject& zone, const PlacedObject& placed, CourseScene& course) {
  // Beside the track, past its left wall, unless the file says where.
  const float side = placed.params.value("rocksX", course.path().at(placed.s).width * 0.5f + 160.0f);
  GameObject& pile = zone.createChild("rocks");
  pile.transform().position = {side, 0.0f, 0.0f};
  const glm::vec3 spots[] = {{0.0f, 40.0f, 0.0f}, {70.0f, 30.0f, 50.0f}, {-50.0f, 25.0f, -60.0f}};
  int n = 0;
  for (const glm::vec3& spot : spots) {
    GameObject& rock = pile.createChild("rock_" + std::to_string(n));
    rock.transform().position = spot;
    // The radius comes from the spot's height: 40 gives 56, so that stone reaches 16 units below
    // the pile's origin and looks half buried, not balanced on the ground.
    addRockLook(rock, spot.y * 1.4f, static_cast<std::uint32_t>(n++), course.course().look);
  }
  // The animator sits on the parent, so the three stones shake as one.
  return pile.addComponent<Animator>(pileController());
}

// A rock set's course trigger. Its set may come later in the file: the link is made here, on
// the set's component, whichever of the two is built first.
void courseTrigger(GameObject& zone, const PlacedObject& placed, CourseScene& course) {
  const std::string setName = placed.params.value("set", std::string());
  Collider* col = zone.getComponent<Collider>();
  zone.setLayer(kPlayerOnlyLayer);  // the rocks fall for the player: the rival never trips them
  // A trigger without a set name gets a rock pile of its own as a child.
  if (setName.empty()) {
    zone.addComponent<training_rocks>().anim = &rockPile(zone, placed, course);
    return;
  }
  GameObject* set = zone.scene().find(setName);
  // The set's object must already be in the scene, but its rocks need not be: CoursePlaced holds
  // the data needed to build them here.
  const auto* setPlaced = set != nullptr ? set->getComponent<CoursePlaced>() : nullptr;
  if (setPlaced == nullptr || setPlaced->placed.kind != "rock_set") {
    zone.scene().engine().log().warning("course " + zone.scene().name() + ": " + zone.name() +
                                        " names no rock_set \"" + setName + "\"");
    return;
  }
  // For level_05 and level_06, a component that is already there means the set is built and only
  // needs linking.
  if (set->getComponent<level_05_rocks>() == nullptr && set->getComponent<level_06_rocks>() == nullptr)
    rockSet(*set, setPlaced->placed, course);
  if (auto* slide = set->getComponent<level_05_rocks>()) {
    auto& trigger = zone.addComponent<level_05_rocks_trigger>();
    trigger.rocks = slide;
    trigger.col = col;
  } else if (auto* falls = set->getComponent<level_06_rocks>()) {
    // Only an "order" of 2 gives the second trigger. A missing or different value gives the first,
    // whose collider the set also keeps.
    if (placed.params.value("order", 1) == 2) {
      auto& trigger = zone.addComponent<level_06_trigger2>();
      trigger.rocks = falls;
      trigger.col = col;
    } else {
      auto& trigger = zone.addComponent<level_06_trigger1>();
      trigger.rocks = falls;
      trigger.col = col;
      falls->meshTrigger1 = col;
    }
  }
}

}  // namespace

void addRockKinds(CourseHooks& hooks) {
  hooks.kinds["rock_set"] = [](GameObject& o, const PlacedObject& p, CourseScene& c) {
    // A trigger handled earlier may have built this set already, and a second build would double
    // its rocks.
    if (o.getComponent<level_05_rocks>() == nullptr && o.getComponent<level_06_rocks>() == nullptr &&
        o.getComponent<level_08_rock_trigger>() == nullptr)
      rockSet(o, p, c);
  };
  hooks.kinds["rock_trigger"] = courseTrigger;
  hooks.kinds["falling_rock"] = [](GameObject& o, const PlacedObject& p, CourseScene& c) {
    const glm::vec3 at = o.worldPosition();
    // By default the rock heads for the track's centre line at the point nearest to it. From 400
    // units to the side and 300 above that point, the direction comes out as 0.8 sideways and 0.6
    // down. A "dir" of three numbers replaces it, and its length does not matter, as breakingRock
    // normalizes it.
    glm::vec3 dir = c.path().surfacePoint(c.path().project(at).s, 0.0f, 0.0f) - at;
    if (p.params.contains("dir") && p.params.at("dir").is_array() && p.params.at("dir").size() == 3)
      dir = {p.params.at("dir")[0].get<float>(), p.params.at("dir")[1].get<float>(), p.params.at("dir")[2].get<float>()};
    const auto* sphere = o.getComponent<SphereCollider>();
    breakingRock(o, sphere != nullptr ? sphere->radius : kRockRadius, dir, c.course().look, 300);
  };
}

}  // namespace rb
