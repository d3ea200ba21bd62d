#pragma once
// A Catmull-Rom path through timed points: cubic Hermite with tension 0.5, linear in time
// within each segment, the first and last point doubled as end tangents. Before the first time
// it stands on the first point, after the last time on the last one.
#include <vector>

#include <glm/glm.hpp>

namespace rb {

class SplineInterpolator {
 public:
  // Throws std::invalid_argument("Invalid number of points") below two points, or when the
  // times do not match the points.
  void setPoints(std::vector<glm::vec3> points, std::vector<double> times);
  glm::vec3 positionAt(double time) const;
  double endTime() const { return times_.empty() ? 0.0 : times_.back(); }
  bool empty() const { return points_.empty(); }

 private:
  glm::vec3 point(int index) const;  // clamped: the end points stand in beyond the ends

  std::vector<glm::vec3> points_;
  std::vector<double> times_;
};

}  // namespace rb
