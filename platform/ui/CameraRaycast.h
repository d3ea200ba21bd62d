#pragma once
// A physics ray from a camera through a screen point: what a tap on the 3D world hits.
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "platform/physics/PhysicsWorld.h"

namespace rb {

class Camera;

// From the camera through a screen point in 0..1 (x right, y down).
std::optional<RaycastHit> raycastFromCamera(PhysicsWorld& world, const Camera& camera, glm::vec2 screenPoint,
                                            float maxDistance, std::uint32_t layerMask = kAllLayers,
                                            bool hitTriggers = true);

}  // namespace rb
