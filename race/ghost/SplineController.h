#pragma once
// Moves its object along a smooth path through the child objects of SplineRoot (sorted by
// name, a trailing number by its value) over Duration seconds of game time: the shadow ball along a stored run, the enemy ball
// along its authored path. The control points sit evenly in time, point i of n at
// i * Duration / (n - 1); the object stops on the last one.
#include <vector>

#include "platform/core/Component.h"
#include "race/ghost/SplineInterpolator.h"

namespace rb {

class SplineController : public Component {
  RB_COMPONENT(SplineController)

 public:
  GameObject* SplineRoot = nullptr;
  double Duration = 10.0;
  bool HideOnExecute = true;
  // Off: only as many control points as the stored run of the scene's PlayerRecording has.
  bool dontRemove = false;

  SplineController();

  void compareTransforms();  // collect the control points
  void FollowSpline();       // start along them; below two points logs "Invalid number of points"
  void update() override;

  const std::vector<GameObject*>& controlPoints() const { return points_; }
  bool following() const { return following_; }
  bool arrived() const { return arrived_; }
  double elapsed() const { return elapsed_; }
  const SplineInterpolator& path() const { return path_; }

 private:
  void moveTo(const glm::vec3& position);

  std::vector<GameObject*> points_;
  SplineInterpolator path_;
  double elapsed_ = 0.0;
  bool following_ = false;
  bool arrived_ = false;
};

}  // namespace rb
