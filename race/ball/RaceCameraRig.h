#pragma once
// Builds the race camera of a level scene: the CameraFollow controller, its three virtual
// cameras (race view behind and above the ball, start view, break view) and, on the scene's
// main camera (tagged "MainCamera"; made when the scene has none), the blender, the post
// effects, the screen fades and the speed effect.
#include <glm/glm.hpp>

namespace rb {

class CameraFollow;
class GameObject;
class Scene;

// The race view's framing, in world units (1 unit = 1 cm) around the ball.
struct RaceViewFraming {
  glm::vec3 followOffset{0.0f, 42.0f, 78.0f};       // camera from the ball
  glm::vec3 trackedObjectOffset{0.0f, 2.0f, -60.0f};  // aim point from the ball
};

CameraFollow& rigRaceCamera(Scene& scene, GameObject& ball, const RaceViewFraming& framing = {});

}  // namespace rb
