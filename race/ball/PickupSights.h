#pragma once
// The pickups of a race as a player sees them: where each one is, and whether it is still
// there. The autopilot steers for them when its skill allows.
#include <glm/glm.hpp>
#include <vector>

namespace rb {

class GameObject;
class Scene;

struct PickupSight {
  const GameObject* object = nullptr;
  const bool* used = nullptr;  // the pickup's isUsed

  bool available() const;
  glm::vec3 position() const;
};

// Coins, stars, power-ups, crystals and the artifact of the scene.
std::vector<PickupSight> pickupSights(const Scene& scene);

}  // namespace rb
