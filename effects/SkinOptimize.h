#pragma once
// Colliders that only matter while a decoration is seen: the box colliders below its object
// (found when it starts) are on while its renderer is visible and off at once when it is not.
#include <vector>

#include "platform/core/Component.h"

namespace rb {

class BoxCollider;

class SkinOptimize : public Component {
  RB_COMPONENT(SkinOptimize)

 public:
  const std::vector<BoxCollider*>& colliders() const { return colliders_; }

  void start() override;
  void onBecameVisible() override;
  void onBecameInvisible() override;

 private:
  void switchAll(bool on);
  std::vector<BoxCollider*> colliders_;
};

}  // namespace rb
