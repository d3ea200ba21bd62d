/*
 * Attaches the ball's side of each placed pickup and links it with the magnet that pulls it, if
 * there is one. Coins, stars, crystals and the artifact own their magnet as a child zone made
 * here, while a power-up claims a separately placed magnet_zone by scanning the scene. The link
 * goes both ways: the magnet's `target` is the pickup and the pickup's `getMove` is the magnet. A
 * set `target` also marks a zone as taken, so the zones must be in the scene before the power-ups
 * that claim them.
 */
#include "content/PickupObjects.h"

#include <string>

#include "content/CourseBuilder.h"
#include "content/course/CourseScene.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "race/ball/getItemMove.h"
#include "race/ball/gold_pickup.h"
#include "race/ball/item_artifact.h"
#include "race/ball/item_crystal.h"
#include "race/ball/item_jump.h"
#include "race/ball/item_protected.h"
#include "race/ball/item_speed.h"
#include "race/ball/item_star.h"

namespace rb {

namespace {

constexpr float kPowerUpMagnetReach = 1500.0f;  // along the track, from the zone to its power-up

// A magnet zone around the pickup that draws it to the ball; nullptr for a radius of 0.
getItemMove* addMagnet(GameObject& pickupObject, const PlacedObject& placed, float defaultRadius) {
  // The file's "magnet" wins over the default, so a crystal, whose default is 0, gets a zone once
  // the file gives a positive radius. A negative radius counts as none.
  const float radius = placed.params.value("magnet", defaultRadius);
  if (radius <= 0.0f) return nullptr;
  GameObject& zone = pickupObject.createChild("magnet");
  auto& trigger = zone.addComponent<SphereCollider>();
  trigger.radius = radius;
  trigger.isTrigger = true;
  auto& magnet = zone.addComponent<getItemMove>();
  magnet.col = &trigger;
  magnet.target = &pickupObject;
  return &magnet;
}

// Fits pickup types with `col` and `getMove`; `getMove` is null when the pickup has no magnet.
template <class Pickup>
void setUp(GameObject& object, const PlacedObject& placed, float magnetRadius) {
  auto& pickup = object.addComponent<Pickup>();
  pickup.col = object.getComponent<Collider>();
  pickup.getMove = addMagnet(object, placed, magnetRadius);
}

// A name other than the first two gives item_speed. Returning the common base lets the caller fill
// the same fields whichever was made.
PowerUpPickup& addPowerUp(GameObject& object, std::string_view power) {
  if (power == "jump") return object.addComponent<item_jump>();
  if (power == "protection") return object.addComponent<item_protected>();
  return object.addComponent<item_speed>();
}

// The magnet_zone of this power that lies nearest before the power-up, not yet taken.
GameObject* magnetZoneFor(const Scene& scene, const PlacedObject& powerUp, std::string_view power) {
  GameObject* best = nullptr;
  float bestS = -1.0f;
  scene.forEachObject([&](GameObject& object) {
    const auto* placed = object.getComponent<CoursePlaced>();
    if (placed == nullptr || placed->placed.kind != "magnet_zone") return;
    if (placed->placed.params.value("power", std::string()) != power) return;
    const float s = placed->placed.s;
    const auto* magnet = object.getComponent<getItemMove>();
    // Accepts zones from 1500 units before the power-up up to its own position. For a power-up at
    // 4000, zones at 2600 and 3700 both pass and 3700 wins, while 2400 is too far back and 4100
    // lies beyond it. A magnet that already has a target belongs to another power-up.
    if (s > powerUp.s || s < powerUp.s - kPowerUpMagnetReach || (magnet != nullptr && magnet->target != nullptr)) return;
    // Strictly greater, so of two zones at the same position the one visited first is kept.
    if (s > bestS) {
      bestS = s;
      best = &object;
    }
  });
  return best;
}

void setUpPowerUp(GameObject& object, const PlacedObject& placed, CourseScene& course) {
  const std::string power = placed.params.value("power", std::string("speed"));
  PowerUpPickup& pickup = addPowerUp(object, power);
  pickup.col = object.getComponent<Collider>();
  GameObject* zone = magnetZoneFor(course.gameObject().scene(), placed, power);
  if (zone == nullptr) return;
  auto* magnet = zone->getComponent<getItemMove>();
  // A zone may come without a getItemMove and gets it on being claimed. Setting `target` below is
  // what makes the next power-up's search pass it over.
  if (magnet == nullptr) magnet = &zone->addComponent<getItemMove>();
  magnet->col = zone->getComponent<Collider>();
  magnet->target = &object;
  if (GameObject* beam = object.findChild("highlight")) magnet->mesh_highlight = beam->getComponent<MeshRenderer>();
  pickup.getMove = magnet;
}

void setUpArtifact(GameObject& object, const PlacedObject& placed) {
  object.setLayer(kPlayerOnlyLayer);
  auto& artifact = object.addComponent<item_artifact>();
  artifact.col = object.getComponent<Collider>();
  artifact.getMove = addMagnet(object, placed, 100.0f);
  // The artifact also keeps its magnet's collider; with "magnet": 0 there is none to take.
  if (artifact.getMove != nullptr) artifact.col_parent = artifact.getMove->col;
  if (GameObject* sphere = object.findChild("sphere")) artifact.mesh_sphere = sphere->getComponent<MeshRenderer>();
  if (GameObject* idle = object.findChild("particle_idle")) artifact.particle_idle = idle->getComponent<ParticleSystem>();
}

}  // namespace

// A magnet_zone has no entry here: setUpPowerUp equips it when a power-up claims it.
void addPickupKinds(CourseHooks& hooks) {
  hooks.kinds["gold"] = [](GameObject& o, const PlacedObject& p, CourseScene&) { setUp<gold_pickup>(o, p, 60.0f); };
  hooks.kinds["star"] = [](GameObject& o, const PlacedObject& p, CourseScene&) { setUp<item_star>(o, p, 80.0f); };
  hooks.kinds["crystal"] = [](GameObject& o, const PlacedObject& p, CourseScene&) {
    o.setLayer(kPlayerOnlyLayer);
    setUp<item_crystal>(o, p, 0.0f);
  };
  hooks.kinds["artifact"] = [](GameObject& o, const PlacedObject& p, CourseScene&) { setUpArtifact(o, p); };
  hooks.kinds["powerup"] = setUpPowerUp;
}

}  // namespace rb
