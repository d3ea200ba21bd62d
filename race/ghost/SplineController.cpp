#include "race/ghost/SplineController.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "race/ghost/PlayerRecording.h"

namespace rb {

SplineController::SplineController() {
  bind("compareTransforms", [this] { compareTransforms(); });
  bind("FollowSpline", [this] { FollowSpline(); });
}

void SplineController::compareTransforms() {
  points_.clear();
  if (SplineRoot == nullptr) return;
  for (const auto& child : SplineRoot->children()) points_.push_back(child.get());
  std::stable_sort(points_.begin(), points_.end(), [](const GameObject* a, const GameObject* b) { return a->name() < b->name(); });
  if (!dontRemove) {
    const PlayerRecording* recording = PlayerRecording::Instance();
    const std::size_t keep = recording != nullptr ? static_cast<std::size_t>(std::max(0, recording->storedCount())) : 0;
    if (points_.size() > keep) points_.resize(keep);
  }
  if (HideOnExecute)
    for (GameObject* point : points_) point->setActive(false);
}

void SplineController::FollowSpline() {
  if (points_.empty()) return;
  std::vector<glm::vec3> positions;
  std::vector<double> times;
  const double last = static_cast<double>(points_.size() - 1);
  for (std::size_t i = 0; i < points_.size(); ++i) {
    positions.push_back(points_[i]->worldPosition());
    times.push_back(last > 0 ? static_cast<double>(i) * Duration / last : 0.0);
  }
  try {
    path_.setPoints(std::move(positions), std::move(times));
  } catch (const std::invalid_argument& error) {
    log().error(std::string(error.what()));
    return;
  }
  elapsed_ = 0.0;
  arrived_ = false;
  following_ = true;
  gameObject().setWorldPosition(path_.positionAt(0.0));
}

void SplineController::update() {
  if (!following_) return;
  elapsed_ += time().deltaTime();
  gameObject().setWorldPosition(path_.positionAt(elapsed_));
  if (elapsed_ >= path_.endTime()) {
    following_ = false;
    arrived_ = true;
  }
}

}  // namespace rb
