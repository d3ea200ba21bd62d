/*
 * Gathers a scene's pickups into a flat list of object and used-flag pointers. The flags point
 * into the live components, so a list built once keeps showing what has been taken since, but it
 * must not outlive those objects.
 */
#include "race/ball/PickupSights.h"

#include "platform/core/Scene.h"
#include "race/ball/PowerUpPickup.h"
#include "race/ball/gold_pickup.h"
#include "race/ball/item_artifact.h"
#include "race/ball/item_crystal.h"
#include "race/ball/item_star.h"

namespace rb {

// The null test comes first because the other two read through the pointers. Whoever sets object
// must set used as well.
bool PickupSight::available() const { return object != nullptr && !*used && object->activeInHierarchy(); }

// Needs a non-null object; a true available() guarantees that.
glm::vec3 PickupSight::position() const { return object->worldPosition(); }

std::vector<PickupSight> pickupSights(const Scene& scene) {
  std::vector<PickupSight> sights;
  scene.forEachObject([&](GameObject& object) {
    for (const auto& c : object.components()) {
      if (const auto* gold = dynamic_cast<const gold_pickup*>(c.get())) sights.push_back({&object, &gold->isUsed});
      else if (const auto* star = dynamic_cast<const item_star*>(c.get())) sights.push_back({&object, &star->isUsed});
      else if (const auto* power = dynamic_cast<const PowerUpPickup*>(c.get())) sights.push_back({&object, &power->isUsed});
      else if (const auto* artifact = dynamic_cast<const item_artifact*>(c.get()))
        sights.push_back({&object, &artifact->isUsed});
      else if (const auto* crystal = dynamic_cast<const item_crystal*>(c.get())) sights.push_back({&object, &crystal->isUsed});
    }
  });
  return sights;
}

}  // namespace rb
