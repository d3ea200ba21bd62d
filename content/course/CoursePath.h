#pragma once
// The track's centre line, sampled every step along its length: a Catmull-Rom curve through
// the control points, with width, banking, walls, ramps and gaps at every sample. The builder
// makes the meshes from it; the autopilot and later work steer by it.
#include <glm/glm.hpp>
#include <vector>

#include "content/course/Course.h"

namespace rb {

struct PathSample {
  float s = 0.0f;              // distance along the track
  glm::vec3 centre{0.0f};      // on the surface (ramps included)
  glm::vec3 forward{0.0f, 0.0f, -1.0f};
  glm::vec3 left{1.0f, 0.0f, 0.0f};  // across the surface, banking included
  glm::vec3 up{0.0f, 1.0f, 0.0f};
  float width = 0.0f;
  float bank = 0.0f;
  float lift = 0.0f;           // ramp height added here
  Walls walls = Walls::Both;
  bool surfaceAhead = true;    // false when a gap starts here (no surface to the next sample)
};

class CoursePath {
 public:
  explicit CoursePath(const TrackSpec& track);
  // The length of the curve through the control points, without sampling it (for checks).
  static float curveLength(const TrackSpec& track);

  const std::vector<PathSample>& samples() const { return samples_; }
  float length() const { return samples_.back().s; }
  // Interpolated between the two samples around s (clamped to the track).
  PathSample at(float s) const;
  // A point on the surface at distance s, x to the left of the centre, h above the surface.
  glm::vec3 surfacePoint(float s, float x, float h = 0.0f) const;
  bool inGap(float s) const;

  struct Projection {
    float s = 0.0f;       // distance along the track of the nearest centre-line point
    float x = 0.0f;       // to the left of it
    float height = 0.0f;  // above the surface
  };
  Projection project(const glm::vec3& point) const;

 private:
  std::vector<PathSample> samples_;
  std::vector<TrackGap> gaps_;
};

}  // namespace rb
