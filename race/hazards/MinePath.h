#pragma once
// The red mine's path follower: prepare() reads the path from the scene nodes (the children of
// `nodes`, in order), follow() then moves the mine along a Catmull-Rom curve through them at
// `speed`; it stops on the last node.
//
// Scene set-up: nodes (an object whose children are the path's points, not below the mine).
#include "platform/core/Component.h"
#include "race/ghost/SplineInterpolator.h"

namespace rb {

class MinePath : public Component {
  RB_COMPONENT(MinePath)

 public:
  GameObject* nodes = nullptr;
  float speed = 1500.0f;  // world units per second

  void start() override;
  void update() override;

  void prepare();
  void follow();
  bool following() const { return enabled(); }
  double length() const { return path_.endTime() * speed; }

 private:
  void moveTo(double along);

  SplineInterpolator path_;
  double clock_ = 0.0;
};

}  // namespace rb
