/*
 * Turns the children of SplineRoot into a timed path and walks this object along it.
 * compareTransforms has to run first, since it fills points_, from which FollowSpline builds the
 * path and starts the walk. After that update adds up game time until the path's end time is
 * reached.
 */
#include "race/ghost/SplineController.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "race/ghost/PlayerRecording.h"

namespace rb {

SplineController::SplineController() {
  bind("compareTransforms", [this] { compareTransforms(); });
  bind("FollowSpline", [this] { FollowSpline(); });
}

namespace {

// Name order, with a trailing number read as a number: "point_2" before "point_10".
bool nameBefore(const std::string& a, const std::string& b) {
  // An all-digit name has no other character to find: npos + 1 wraps to 0, so the whole name is
  // the number.
  const auto digitsFrom = [](const std::string& s) { return s.find_last_not_of("0123456789") + 1; };
  const std::size_t da = digitsFrom(a), db = digitsFrom(b);
  if (da < a.size() && db < b.size() && a.compare(0, da, b, 0, db) == 0) {
    const std::string_view na = std::string_view(a).substr(da), nb = std::string_view(b).substr(db);
    // Skips leading zeros but keeps the last digit, so "000" becomes "0" rather than an empty
    // text.
    const std::size_t za = std::min(na.find_first_not_of('0'), na.size() - 1);
    const std::size_t zb = std::min(nb.find_first_not_of('0'), nb.size() - 1);
    const std::string_view va = na.substr(za), vb = nb.substr(zb);
    // Without leading zeros the longer number is the larger, so "2" precedes "10" with no
    // conversion that could overflow.
    if (va.size() != vb.size()) return va.size() < vb.size();
    if (va != vb) return va < vb;
  }
  return a < b;
}

}  // namespace

void SplineController::compareTransforms() {
  points_.clear();
  if (SplineRoot == nullptr) return;
  for (const auto& child : SplineRoot->children()) points_.push_back(child.get());
  std::stable_sort(points_.begin(), points_.end(), [](const GameObject* a, const GameObject* b) { return nameBefore(a->name(), b->name()); });
  if (!dontRemove) {
    const PlayerRecording* recording = PlayerRecording::Instance();
    // Without a recording nothing is kept, and FollowSpline then returns at once. The sort comes
    // first, so the cut drops the last names.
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
    // Five points over 10 s get 0, 2.5, 5, 7.5 and 10; a lone point gets 0 instead of a division
    // by zero.
    times.push_back(last > 0 ? static_cast<double>(i) * Duration / last : 0.0);
  }
  try {
    // setPoints checks before it stores, so after a refusal the earlier path and a walk under way
    // carry on unchanged.
    path_.setPoints(std::move(positions), std::move(times));
  } catch (const std::invalid_argument& error) {
    log().error(std::string(error.what()));
    return;
  }
  elapsed_ = 0.0;
  arrived_ = false;
  following_ = true;
  moveTo(path_.positionAt(0.0));
}

void SplineController::moveTo(const glm::vec3& position) {
  // A body the follower carries (the enemy ball's trigger) moves with the physics step.
  if (auto* body = gameObject().getComponent<Rigidbody>(); body != nullptr && body->isKinematic())
    body->movePosition(position);
  gameObject().setWorldPosition(position);
}

void SplineController::update() {
  if (!following_) return;
  elapsed_ += time().deltaTime();
  moveTo(path_.positionAt(elapsed_));
  if (elapsed_ >= path_.endTime()) {
    following_ = false;
    arrived_ = true;
  }
}

}  // namespace rb
