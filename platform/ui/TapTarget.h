#pragma once
// A 3D object the player taps: a component of an object with a collider implements this, and
// the scene's collider taps (ColliderTaps) call onTap when a touch that no UI element took
// begins on that collider, seen from the main camera. Blocked UI input blocks these taps too.
namespace rb {

class TapTarget {
 public:
  virtual ~TapTarget() = default;
  virtual void onTap() = 0;
};

}  // namespace rb
