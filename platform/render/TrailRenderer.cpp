/*
 * Ages and records the trail's points once per late update, oldest first, and bounds them with a
 * sphere.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace rb {

void TrailRenderer::lateUpdate() {
  now_ = static_cast<float>(Component::time().time());
  // Runs before the emitting check, so a trail that stops emitting still dies away.
  std::erase_if(points_, [&](const TrailPoint& p) { return now_ - p.born > time; });
  if (!emitting) return;
  const glm::vec3 here = gameObject().worldPosition();
  // Distance counts from the last recorded point, so slow movement adds up until it earns a new
  // one.
  if (points_.empty() || glm::length(here - points_.back().position) >= minVertexDistance)
    points_.push_back(TrailPoint{here, now_});
}

bool TrailRenderer::worldBounds(BoundingSphere& bounds) const {
  if (points_.size() < 2) return false;
  glm::vec3 lo = points_.front().position;
  glm::vec3 hi = lo;
  for (const auto& p : points_) {
    lo = glm::min(lo, p.position);
    hi = glm::max(hi, p.position);
  }
  bounds.centre = (lo + hi) * 0.5f;
  // The wider end is added because the ribbon reaches beyond its points.
  bounds.radius = glm::length(hi - lo) * 0.5f + std::max(startWidth, endWidth);
  return true;
}

}  // namespace rb
