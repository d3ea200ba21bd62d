#pragma once
// Keeps a follow camera's target in view: a sphere swept through the scene's physics world from
// the target to the camera's wanted position stops at the first solid surface (a rock wall, the
// slope behind a crest), and the camera comes in front of it instead of looking through it.
// The reach closes at once, so no frame shows the inside of a wall, and opens again smoothly,
// so a wall that flickers in and out of the sweep does not make the view jitter.
#include <cstdint>
#include <glm/glm.hpp>

namespace rb {

class GameObject;
class Scene;

class ObstacleProbe {
 public:
  bool enabled = false;
  float radius = 6.0f;             // world units; about the near plane's half-size and some room
  float margin = 2.0f;             // world units kept between the sphere and the surface hit
  float minDistance = 12.0f;       // world units; closer than this the target fills the view
  float easeOutSeconds = 0.6f;     // time to settle when the way opens again
  std::uint32_t layerMask = 0xffffffffu;

  // Where the camera may stand: `wanted` or a point between `target` and it. dt in seconds.
  glm::vec3 keepInView(const Scene& scene, const GameObject& target, const glm::vec3& wanted, float dt);
  // Forgets the last reach (after a cut).
  void reset() { pull_ = 0.0f; }
  // Whether the last call pulled the camera in.
  bool pulledIn() const { return pulledIn_; }

 private:
  float pull_ = 0.0f;  // world units the camera came in from where it wanted to be, last frame
  bool pulledIn_ = false;
};

}  // namespace rb
