#include "race/hazards/MinePath.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace rb {

void MinePath::start() { setEnabled(false); }

void MinePath::prepare() {
  std::vector<glm::vec3> points;
  if (nodes != nullptr)
    for (const auto& child : nodes->children()) points.push_back(child->worldPosition());
  if (points.size() < 2) return;
  // Timed by the straight distance between nodes: close enough to an even speed on the curve.
  std::vector<double> times{0.0};
  for (std::size_t i = 1; i < points.size(); ++i)
    times.push_back(times.back() + glm::length(points[i] - points[i - 1]) / static_cast<double>(speed));
  path_.setPoints(std::move(points), std::move(times));
  clock_ = 0.0;
}

void MinePath::follow() {
  if (path_.empty()) return;
  moveTo(0.0);
  setEnabled(true);
}

void MinePath::update() {
  clock_ += time().deltaTime();
  moveTo(clock_);
  if (clock_ >= path_.endTime()) setEnabled(false);
}

void MinePath::moveTo(double at) {
  // Kinematic bodies of the mine and its parts follow their objects at the next step.
  gameObject().setWorldPosition(path_.positionAt(at));
}

}  // namespace rb
