/*
 * Turns a screen point into a ray through the camera and returns what the physics world reports
 * along it.
 */
#include "platform/ui/CameraRaycast.h"

#include "platform/render/Camera.h"

namespace rb {

std::optional<RaycastHit> raycastFromCamera(PhysicsWorld& world, const Camera& camera, glm::vec2 screenPoint,
                                            float maxDistance, std::uint32_t layerMask, bool hitTriggers) {
  return world.raycast(camera.screenPointToRay(screenPoint), maxDistance, layerMask, hitTriggers);
}

}  // namespace rb
