/*
 * Stores points with their times and blends a position for a given time. The lookup is a binary
 * search, so the times must be in ascending order.
 */
#include "race/ghost/SplineInterpolator.h"

#include <algorithm>
#include <stdexcept>

namespace rb {

void SplineInterpolator::setPoints(std::vector<glm::vec3> points, std::vector<double> times) {
  // Checked before either member changes, so a refused call leaves the old path whole.
  if (points.size() < 2 || times.size() != points.size()) throw std::invalid_argument("Invalid number of points");
  points_ = std::move(points);
  times_ = std::move(times);
}

glm::vec3 SplineInterpolator::point(int index) const {
  return points_[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(points_.size()) - 1))];
}

glm::vec3 SplineInterpolator::positionAt(double time) const {
  if (points_.empty()) return glm::vec3(0.0f);
  if (time <= times_.front()) return points_.front();
  if (time >= times_.back()) return points_.back();
  // Finds the first time later than the one asked for; the segment starts one before it. With
  // times 0, 2.5 and 5, time 3 gives i = 1 and u = 0.2.
  const auto after = std::upper_bound(times_.begin(), times_.end(), time);
  const int i = static_cast<int>(after - times_.begin()) - 1;
  const double span = times_[static_cast<std::size_t>(i) + 1] - times_[static_cast<std::size_t>(i)];
  const float u = span > 0.0 ? static_cast<float>((time - times_[static_cast<std::size_t>(i)]) / span) : 1.0f;
  const glm::vec3 p0 = point(i), p1 = point(i + 1);
  const glm::vec3 m0 = 0.5f * (p1 - point(i - 1));
  const glm::vec3 m1 = 0.5f * (point(i + 2) - p0);
  const float u2 = u * u, u3 = u2 * u;
  return (2 * u3 - 3 * u2 + 1) * p0 + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * p1 + (u3 - u2) * m1;
}

}  // namespace rb
