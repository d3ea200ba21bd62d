#pragma once
// The line of a course as a player reads it: the track's centre from the start down to the
// finish, its half width at each point, and where the finish line lies. The autopilot steers
// along it; it holds nothing a player could not see.
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/core/Component.h"

namespace rb {

class Scene;

struct CourseLine {
  std::vector<glm::vec3> centre;  // downhill order, z falling
  std::vector<float> halfWidth;   // one per centre point, world units
  float finishZ = 0.0f;           // the finish line's plane (z = finishZ)

  // What a careful player steers around: obstacles that break the ball.
  struct Obstacle {
    glm::vec3 at{0.0f};
    float radius = 0.0f;  // half its width across the track
  };
  std::vector<Obstacle> obstacles;

  bool empty() const { return centre.size() < 2; }
  // The centre's x and the half width where the track passes a given z (clamped at the ends).
  glm::vec2 atZ(float z) const;
  // How far along the centre, from its first point, the line is where it passes z: a ball's
  // progress down the course (clamped at the ends).
  float distanceAtZ(float z) const;
};

// Holds the line of the course a race scene was built from.
class CourseLineHolder : public Component {
  RB_COMPONENT(CourseLineHolder)

 public:
  CourseLine line;
};

// The line of the course the scene was built from; nullopt for scenes without a course.
std::optional<CourseLine> courseLineOf(const Scene& scene);

}  // namespace rb
