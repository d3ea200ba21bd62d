#pragma once
// The visibility pass both back ends run at the end of every frame: each renderer of the scene
// is visible when it is shown and its bounds touch the main camera's view frustum (within
// maxDistance of the camera). Changes call the onBecameVisible / onBecameInvisible hooks.
#include <limits>

namespace rb {

class Camera;
class Scene;

// Keeps the main camera's aspect equal to the screen's, then marks the renderers. With no
// camera nothing is visible. Returns the number of visible renderers.
int updateVisibility(Scene& scene, float screenAspect, float maxDistance = std::numeric_limits<float>::max());

}  // namespace rb
